// The refresh of automatic dates that every save runs first, on a generated page holding 200
// markers, through the real code editor of the main window with its edit listeners: each
// iteration brings every date to another day.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_window.h"
#include "dialogs/autodates.h"
#include "page_generator.h"

namespace {

using dravik::bench::cached_page;
using dravik::bench::one_mb;

constexpr int marker_count = 200;

// The generated page with a marker before each of 200 evenly spread tags.
std::string page_with_markers(std::size_t bytes) {
    const std::string& page = cached_page(bytes);
    std::string marked;
    marked.reserve(page.size() + marker_count * 64);
    std::size_t copied = 0;
    for (int k = 1; k <= marker_count; ++k) {
        const std::size_t tag = page.find('<', page.size() / (marker_count + 1) * static_cast<std::size_t>(k));
        if (tag == std::string::npos) break;
        marked.append(page, copied, tag - copied);
        marked += dravik::build_autodate_marker({k % 7, k % 4, k % 3}, " 4.1.2011");
        copied = tag;
    }
    marked.append(page, copied);
    return marked;
}

void autodate_refresh(benchmark::State& state, std::size_t bytes) {
    const std::string page = page_with_markers(bytes);
    dravik::bench::bench_window bench;
    bench.new_document(page);
    dravik::code_editor& editor = bench.editor();
    dravik::date_reading moment{3, 2011, 1, 5, 14, 7};
    bool changed = true;
    for (auto _ : state) {
        moment.day = moment.day == 5 ? 6 : 5;
        changed = changed && dravik::refresh_autodates(editor, moment);
    }
    if (!changed) state.SkipWithError("a refresh left the dates as they were");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

void BM_AutodateRefresh_5MB(benchmark::State& state) { autodate_refresh(state, 5 * one_mb); }
BENCHMARK(BM_AutodateRefresh_5MB)->Unit(benchmark::kMillisecond);

void BM_AutodateRefresh_1MB(benchmark::State& state) { autodate_refresh(state, one_mb); }
BENCHMARK(BM_AutodateRefresh_1MB)->Unit(benchmark::kMillisecond);

}  // namespace
