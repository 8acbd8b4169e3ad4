// Bold over 20 bytes at 95 % of a large page, through the main window's command with its real code
// editor, colouring and undo record, the macro recorder off. The command's cost must not grow with
// the page: only the 20 bytes, the markup and the recoloured range are its work. Each run's
// median of 200 commands, each undone outside the timing.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <vector>

#include "window_with_page.h"

namespace {

using dravik::bench::one_mb;
using clock_type = std::chrono::steady_clock;

constexpr int commands_per_run = 200;
constexpr std::size_t selected_bytes = 20;

void wrap_selection(benchmark::State& state, std::size_t bytes) {
    dravik::bench::window_with_page shown(bytes);
    dravik::main_window& window = shown.window;
    const std::string& page = shown.page;
    dravik::code_editor& editbox = shown.editbox();
    const std::size_t start = shown.offset_at_95_percent();

    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        for (int n = 0; n < commands_per_run; ++n) {
            editbox.set_selection({start, selected_bytes});
            const auto begin = clock_type::now();
            window.commands().run("mnubold_click");
            times.push_back(std::chrono::duration<double>(clock_type::now() - begin).count());
            window.commands().run("mnuundo1_click");
            QApplication::processEvents();
        }
        std::sort(times.begin(), times.end());
        state.SetIterationTime(times[times.size() / 2]);
    }
    if (editbox.text() != page) state.SkipWithError("the page did not come back after undo");
    state.counters["median_us"] = times[times.size() / 2] * 1e6;
    state.counters["worst_us"] = times.back() * 1e6;
    state.counters["page_bytes"] = static_cast<double>(page.size());
}

void BM_WrapSelection_5MB(benchmark::State& state) { wrap_selection(state, 5 * one_mb); }
BENCHMARK(BM_WrapSelection_5MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_WrapSelection_1MB(benchmark::State& state) { wrap_selection(state, one_mb); }
BENCHMARK(BM_WrapSelection_1MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
