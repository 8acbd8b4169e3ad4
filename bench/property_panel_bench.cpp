// The property panel's fill on the Space key-down in a tag of 20 attributes at 95 % of a large
// page, with the main window's real, shown widgets. Each timed fill follows a fill for a small
// tag, so it lays its rows out anew, as when the caret moves from one tag to another.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <vector>

#include "editor/ui/editbox_handling.h"
#include "inspector/ui/property_panel.h"
#include "bench_window.h"
#include "page_generator.h"

namespace {

using dravik::bench::cached_page;
using dravik::bench::one_mb;
using clock_type = std::chrono::steady_clock;

constexpr int fills_per_run = 500;

constexpr const char* wide_tag =
    "<table summary=\"s\" width=\"100\" height=\"5\" border=\"1\" cellspacing=\"2\" cellpadding=\"2\" "
    "align=\"left\" bgcolor=\"#FF0000\" background=\"a.gif\" bordercolor=\"#00FF00\" id=\"t\" class=\"c\" "
    "style=\"x\" title=\"t\" lang=\"en\" dir=\"ltr\" onclick=\"f()\" ondblclick=\"g()\" onmousedown=\"h()\" "
    "onmouseup=\"i()\">";
constexpr const char* small_tag = "<img src=\"a.gif\" alt=\"x\">";

void property_fill_on_key(benchmark::State& state, std::size_t bytes) {
    std::string page = cached_page(bytes);
    // Both tags go in at 95 %, in front of a tag of the page, so they stand outside any other.
    const std::size_t at = page.find('<', page.size() * 95 / 100);
    page.insert(at, std::string(wide_tag) + small_tag);
    dravik::bench::bench_window opened;
    opened.new_document(page);
    opened.editor().set_selection({at + 7, 0});
    QApplication::processEvents();
    const dravik::main_window& window = opened.window;
    const dravik::scripted_prompts& prompts = opened.prompts;

    dravik::editbox_handling& keys = opened.window.code_editing();
    const auto wide_position = static_cast<std::int32_t>(at + 7);
    const auto small_position = static_cast<std::int32_t>(at + std::string_view(wide_tag).size() + 4);
    std::vector<double> wall;
    for (auto _ : state) {
        wall.clear();
        for (int n = 0; n < fills_per_run; ++n) {
            keys.switches().property_tag_position = small_position;
            keys.hooks().fill_properties_panel();
            keys.switches().property_tag_position = wide_position;
            const auto start = clock_type::now();
            keys.hooks().fill_properties_panel();
            wall.push_back(std::chrono::duration<double>(clock_type::now() - start).count());
            QApplication::processEvents();  // the repaints, outside the fill's time
        }
        std::sort(wall.begin(), wall.end());
        state.SetIterationTime(wall[wall.size() / 2]);
    }
    const dravik::property_panel& panel = window.property_tabs();
    if (!panel.isVisible() || panel.model().rows[21].value != "i()" || !prompts.asked().empty())
        state.SkipWithError("the panel did not fill the wide tag");
    state.counters["median_us"] = wall[wall.size() / 2] * 1e6;
    state.counters["worst_us"] = wall.back() * 1e6;
    state.counters["tag_offset"] = static_cast<double>(at);
}

void BM_PropertyFillOnKey_5MB(benchmark::State& state) { property_fill_on_key(state, 5 * one_mb); }
BENCHMARK(BM_PropertyFillOnKey_5MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PropertyFillOnKey_1MB(benchmark::State& state) { property_fill_on_key(state, one_mb); }
BENCHMARK(BM_PropertyFillOnKey_1MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
