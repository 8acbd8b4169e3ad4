// The clean-up's reachable operations on a large page full of empty table cells: all five in a
// row, string in and string out, and each alone for its share; and the empty containers of a
// page nested a hundred thousand deep.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "page_generator.h"
#include "shared/tag_dictionary.h"
#include "tools/cleanup_conversions.h"
#include "tools/cleanup_removals.h"

namespace {

using dravik::bench::cached_page;
using dravik::bench::one_mb;

// The generated page with `cells` empty table cells spread over its line starts.
std::string page_with_empty_cells(std::size_t bytes, std::size_t cells) {
    const std::string& page = cached_page(bytes);
    std::string out;
    out.reserve(page.size() + cells * 9);
    const std::size_t step = page.size() / cells;
    std::size_t copied = 0;
    for (std::size_t i = 1; i <= cells; ++i) {
        const std::size_t line = page.find('\n', i * step - step / 2);
        if (line == std::string::npos) break;
        out.append(page, copied, line + 1 - copied);
        out += "<td></td>";
        copied = line + 1;
    }
    out.append(page, copied);
    return out;
}

struct cleanup_input {
    std::string page;
    std::unique_ptr<dravik::tag_dictionary> tags = dravik::make_builtin_tag_dictionary();
    dravik::cleanup_tag_table table{*tags};
    dravik::tag_list listed = dravik::compile_tag_list("font,img");
};

const cleanup_input& input(std::size_t megabytes) {
    // 20,000 empty cells on 5 MB, as many per megabyte on the smaller page.
    static const cleanup_input five{page_with_empty_cells(5 * one_mb, 20000)};
    static const cleanup_input one{page_with_empty_cells(one_mb, 4000)};
    return megabytes == 5 ? five : one;
}

void clean_up_all(std::string& text, const cleanup_input& in) {
    dravik::remove_empty_container_tags(text);
    dravik::remove_comments(text);
    dravik::remove_specific_tags(text, in.listed);
    dravik::convert_tag_names_to_upperlower(text, in.table, dravik::letter_case::lower);
    dravik::convert_tag_attributes_to_upperlower(text, in.table, dravik::letter_case::lower);
}

// The page goes in as a copy and comes out changed.
template <typename Operation>
void run(benchmark::State& state, std::size_t megabytes, Operation operation) {
    const cleanup_input& in = input(megabytes);
    for (auto _ : state) {
        std::string text = in.page;
        operation(text, in);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.page.size()));
}

void BM_CleanUpAll_5MB(benchmark::State& state) { run(state, 5, clean_up_all); }
void BM_CleanUpAll_1MB(benchmark::State& state) { run(state, 1, clean_up_all); }
BENCHMARK(BM_CleanUpAll_5MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CleanUpAll_1MB)->Unit(benchmark::kMillisecond);

void BM_CleanUpEmptyContainers_5MB(benchmark::State& state) {
    run(state, 5, [](std::string& text, const cleanup_input&) { dravik::remove_empty_container_tags(text); });
}
void BM_CleanUpComments_5MB(benchmark::State& state) {
    run(state, 5, [](std::string& text, const cleanup_input&) { dravik::remove_comments(text); });
}
void BM_CleanUpListedTags_5MB(benchmark::State& state) {
    run(state, 5, [](std::string& text, const cleanup_input& in) { dravik::remove_specific_tags(text, in.listed); });
}
void BM_CleanUpTagNames_5MB(benchmark::State& state) {
    run(state, 5, [](std::string& text, const cleanup_input& in) {
        dravik::convert_tag_names_to_upperlower(text, in.table, dravik::letter_case::lower);
    });
}
void BM_CleanUpAttributes_5MB(benchmark::State& state) {
    run(state, 5, [](std::string& text, const cleanup_input& in) {
        dravik::convert_tag_attributes_to_upperlower(text, in.table, dravik::letter_case::lower);
    });
}
BENCHMARK(BM_CleanUpEmptyContainers_5MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CleanUpComments_5MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CleanUpListedTags_5MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CleanUpTagNames_5MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CleanUpAttributes_5MB)->Unit(benchmark::kMillisecond);

// A hundred thousand nested empty divisions, one a line, inside the body: every level goes, the
// body and the html element with them, in one pass.
void BM_CleanUpNestedEmptyDivs_100000(benchmark::State& state) {
    std::string page = "<html>\r\n<body>\r\n";
    for (int i = 0; i < 100'000; ++i) page += "<div>\r\n";
    for (int i = 0; i < 100'000; ++i) page += "</div>\r\n";
    page += "</body>\r\n</html>\r\n";
    for (auto _ : state) {
        std::string text = page;
        dravik::remove_empty_container_tags(text);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_CleanUpNestedEmptyDivs_100000)->Unit(benchmark::kMillisecond);

}  // namespace
