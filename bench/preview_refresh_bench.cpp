// One live refresh of the code-and-preview view on a large page: from the moment typing paused
// until the page is rewritten, complete and scrolled back, in the main window with its browser.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "editor/ui/editbox_handling.h"
#include "platform/ui/code_editor.h"
#include "platform/ui/web_view.h"
#include "views/ui/view_switches.h"
#include "window_with_page.h"

namespace {

using dravik::bench::one_mb;
using namespace std::chrono_literals;

// Waits for the live refresh under way; answers whether the page was rewritten.
bool refreshed(dravik::view_switches& views) {
    QEventLoop loop;
    bool rewritten = false;
    const auto connection = QObject::connect(&views, &dravik::view_switches::preview_refreshed, [&](bool ok) {
        rewritten = ok;
        loop.quit();
    });
    // Every refresh answers, shown or stopped; the limit only ends a wait that would hang.
    QTimer::singleShot(10min, &loop, &QEventLoop::quit);
    views.refresh_now();
    loop.exec();
    QObject::disconnect(connection);
    return rewritten;
}

// Each iteration starts with a change to the text (a word typed at the end of the first paragraph,
// quietly, so that the pause does not start a second refresh) when `changed` says so.
void preview_refresh(benchmark::State& state, std::size_t bytes, bool changed = false) {
    dravik::bench::window_with_page opened(bytes);
    dravik::main_window& window = opened.window;
    dravik::web_view& browser = window.hidden_browser();
    dravik::view_switches& views = window.views();
    QElapsedTimer loading;
    loading.start();
    if (!opened.split_view_then(opened.page) || !refreshed(views)) {
        state.SkipWithError("the page did not reach the preview");
        return;
    }
    while (browser.scroll_position(10s) != std::optional<QPoint>(QPoint(0, 300)) && loading.elapsed() < 600000)
        browser.scroll_to({0, 300});
    bool all_rewritten = true;
    dravik::code_editor& editor = opened.editbox();
    bool& quiet = window.code_editing().switches().suppress_editor_events;
    int change = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (changed) {
            quiet = true;
            const std::size_t at = editor.text().find("</p>");
            editor.set_selection({at, 0});
            editor.replace_selection(" w" + std::to_string(++change));
            quiet = false;
        }
        all_rewritten = refreshed(views) && all_rewritten;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (!all_rewritten || views.preview_scroll_top() != 300 || !opened.prompts.asked().empty())
        state.SkipWithError("the preview was not rewritten at its scroll position");
    state.counters["scroll_top"] = views.preview_scroll_top();
}

void BM_PreviewRefresh_5MB(benchmark::State& state) { preview_refresh(state, 5 * one_mb); }
BENCHMARK(BM_PreviewRefresh_5MB)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same while two extra threads per core keep every core busy, as other work on the machine
// does: the refresh is slower, never stopped.
void BM_PreviewRefresh_5MB_Busy(benchmark::State& state) {
    std::atomic<bool> stop = false;
    std::vector<std::thread> spinners;
    // The cores this process may run on (taskset leaves fewer than the machine has).
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int cores = ::sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed)
                                                                           : static_cast<int>(std::thread::hardware_concurrency());
    for (int n = 0; n < 2 * std::max(1, cores); ++n)
        spinners.emplace_back([&stop] {
            volatile unsigned long long spun = 0;
            while (!stop.load(std::memory_order_relaxed)) spun = spun + 1;
        });
    preview_refresh(state, 5 * one_mb);
    stop = true;
    for (std::thread& spinner : spinners) spinner.join();
    state.counters["spinning_threads"] = static_cast<double>(spinners.size());
}
BENCHMARK(BM_PreviewRefresh_5MB_Busy)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PreviewRefresh_1MB(benchmark::State& state) { preview_refresh(state, one_mb); }
BENCHMARK(BM_PreviewRefresh_1MB)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// A page of 20 KB, from the change in the editor to the refreshed page shown and scrolled back;
// repeated, so the median stands beside the mean.
void BM_PreviewRefresh_Small(benchmark::State& state) { preview_refresh(state, 20 * 1024, true); }
BENCHMARK(BM_PreviewRefresh_Small)->Iterations(5)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
