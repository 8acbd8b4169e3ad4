// What the editor costs while the user does nothing: in the code view after a small page was
// previewed, and after a page of heavy effects was previewed, put away and its document closed,
// which must cost no more.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <optional>
#include <string>

#include "bench_window.h"
#include "support/idle_cost.h"
#include "platform/ui/web_view.h"

namespace {

using namespace std::chrono_literals;

// The span over which the processor time is read, once the window has settled.
constexpr std::chrono::milliseconds idle_span = 5s;

// Previews `page` in a new document until it is complete, then puts it away; answers whether it came.
bool previewed_then_put_away(dravik::bench::bench_window& opened, const std::string& page, std::chrono::milliseconds shown_for) {
    opened.new_document(page);
    opened.window.commands().run("mnuviewpreview_click");
    dravik::web_view& browser = opened.window.hidden_browser();
    const auto give_up = std::chrono::steady_clock::now() + 10min;
    while (!browser.ready() && std::chrono::steady_clock::now() < give_up)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    const bool shown = browser.ready() && browser.last_load_ok();
    dravik::testing::idle_processor_per_second(shown_for);
    opened.window.commands().run("mnuviewcode_click");
    return shown;
}

void idle_cost(benchmark::State& state, const std::string& page, bool close_document) {
    dravik::bench::bench_window opened;
    if (!previewed_then_put_away(opened, page, 3s)) {
        state.SkipWithError("the page did not reach the preview");
        return;
    }
    if (close_document) opened.window.commands().run("mnuclose_click");
    // The window settles first: the page's leaving is not what is measured.
    dravik::testing::idle_processor_per_second(2s);
    double per_second = 0;
    for (auto _ : state) {
        const std::optional<double> used = dravik::testing::idle_processor_per_second(idle_span);
        if (!used) {
            state.SkipWithError("this system keeps no account of a process's processor time");
            return;
        }
        per_second = *used;
        state.SetIterationTime(std::chrono::duration<double>(idle_span).count());
    }
    state.counters["processor_ms_per_s"] = per_second;
}

void BM_IdleCost_AfterSmallPage(benchmark::State& state) { idle_cost(state, "<p>a small page</p>", false); }
BENCHMARK(BM_IdleCost_AfterSmallPage)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_IdleCost_AfterHeavyPage(benchmark::State& state) { idle_cost(state, dravik::testing::heavy_effects_page(), false); }
BENCHMARK(BM_IdleCost_AfterHeavyPage)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_IdleCost_AfterHeavyPageClosed(benchmark::State& state) { idle_cost(state, dravik::testing::heavy_effects_page(), true); }
BENCHMARK(BM_IdleCost_AfterHeavyPageClosed)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
