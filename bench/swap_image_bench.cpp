// The rollover wizard's OK on a large page that already holds the swap script: the name proposal
// over every image of the page, then the element and the preload lines put in.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "dialogs/swap_image_markup.h"
#include "page_generator.h"
#include "shared/tag_dictionary.h"

namespace {

using dravik::bench::cached_page;
using dravik::bench::one_mb;

void rollover_ok(benchmark::State& state, std::size_t bytes) {
    std::string page = cached_page(bytes);
    page.insert(page.find("<head>") + 6, dravik::swap_head_script("Image1", "b.gif", "a.gif"));
    const std::unique_ptr<dravik::tag_dictionary> dictionary = dravik::make_builtin_tag_dictionary();
    // Made and dropped while the clock is stopped: freeing the last round's page is no part of OK.
    std::optional<dravik::memory_editor> page_editor;
    for (auto _ : state) {
        state.PauseTiming();
        dravik::memory_editor& editor = page_editor.emplace(page);
        editor.set_selection({page.size() / 2, 0});
        state.ResumeTiming();
        dravik::swap_image_fields fields{dravik::find_appropriate_imagename(editor, *dictionary), "index.html", "a.gif",
                                         "b.gif", "", "None"};
        const std::string element = dravik::swap_element(dravik::swap_kind::rollover, fields);
        benchmark::DoNotOptimize(dravik::place_swap_image(editor, element, fields));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

void BM_RolloverOk_5MB(benchmark::State& state) { rollover_ok(state, 5 * one_mb); }
void BM_RolloverOk_1MB(benchmark::State& state) { rollover_ok(state, one_mb); }
BENCHMARK(BM_RolloverOk_5MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RolloverOk_1MB)->Unit(benchmark::kMillisecond);

}  // namespace
