// Tag recognition at the caret over a large page, and the cost of the mirror following an edit.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "page_generator.h"
#include "shared/tag_recognition.h"

namespace {

using dravik::bench::cached_page;
using dravik::bench::one_mb;

constexpr std::size_t probes = 10'000;

std::vector<std::ptrdiff_t> random_offsets(std::size_t count, std::size_t text_size) {
    std::mt19937 random(12345);
    std::uniform_int_distribution<std::ptrdiff_t> offset(0, static_cast<std::ptrdiff_t>(text_size));
    std::vector<std::ptrdiff_t> offsets(count);
    for (auto& o : offsets) o = offset(random);
    return offsets;
}

void BM_FindTagNumberAt_5MB(benchmark::State& state) {
    auto dictionary = dravik::make_builtin_tag_dictionary();
    dravik::memory_editor editor(cached_page(5 * one_mb));
    dravik::editor_text_mirror mirror(editor);
    dravik::completion_values completion;
    const std::vector<std::ptrdiff_t> offsets = random_offsets(probes, mirror.editor_text_length());
    std::size_t inside_tags = 0;
    for (auto _ : state) {
        inside_tags = 0;
        for (std::ptrdiff_t offset : offsets) {
            inside_tags += dravik::find_tag_number_at(mirror, *dictionary, completion, offset) != dravik::no_tag;
        }
        benchmark::DoNotOptimize(inside_tags);
    }
    state.counters["inside_known_tags"] = static_cast<double>(inside_tags);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * probes));
}
BENCHMARK(BM_FindTagNumberAt_5MB)->Unit(benchmark::kMillisecond);

// One edit of one byte, then the mirror brought up to date; only the update is timed.
void BM_MirrorRebuild_5MB(benchmark::State& state) {
    dravik::memory_editor editor(cached_page(5 * one_mb));
    dravik::editor_text_mirror mirror(editor);
    const std::vector<std::ptrdiff_t> positions = random_offsets(probes, editor.length() - 1);
    std::size_t next = 0;
    for (auto _ : state) {
        auto position = static_cast<std::size_t>(positions[next++ % positions.size()]);
        editor.set_selection({position, 1});
        editor.replace_selection((next & 1) != 0 ? "x" : "y");

        auto start = std::chrono::steady_clock::now();
        std::string_view bytes = mirror.editor_text_bytes();
        char edited = bytes[position];
        std::size_t length = mirror.editor_text_length();
        benchmark::DoNotOptimize(edited);
        benchmark::DoNotOptimize(length);
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (edited != ((next & 1) != 0 ? 'x' : 'y')) state.SkipWithError("the mirror missed the edit");
    }
}
// Each edit of the in-memory editor itself costs far more than what is measured, so the count is fixed.
BENCHMARK(BM_MirrorRebuild_5MB)->UseManualTime()->Iterations(2000)->Unit(benchmark::kNanosecond);

}  // namespace
