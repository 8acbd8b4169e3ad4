// One live refresh of the code-and-preview view on a large page: from the moment typing paused
// until the page is rewritten, complete and scrolled back, in the main window with its browser.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>

#include "page_generator.h"
#include "platform/ui/web_view.h"
#include "views/ui/view_switches.h"
#include "window_with_page.h"

namespace {

using dravik::bench::one_mb;
using namespace std::chrono_literals;

void preview_refresh(benchmark::State& state, std::size_t bytes) {
    dravik::bench::window_with_page opened(bytes);
    dravik::main_window& window = opened.window;
    window.commands().run("mnuviewboth_click");
    dravik::web_view& browser = window.hidden_browser();
    QElapsedTimer loading;
    loading.start();
    while (!browser.ready() && loading.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    browser.scroll_to({0, 300});
    dravik::view_switches& views = window.views();
    bool all_rewritten = browser.ready();
    for (auto _ : state) {
        QEventLoop loop;
        bool rewritten = false;
        const auto connection = QObject::connect(&views, &dravik::view_switches::preview_refreshed, [&](bool ok) {
            rewritten = ok;
            loop.quit();
        });
        QTimer::singleShot(60s, &loop, &QEventLoop::quit);
        const auto start = std::chrono::steady_clock::now();
        views.refresh_now();
        loop.exec();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        QObject::disconnect(connection);
        all_rewritten = all_rewritten && rewritten;
    }
    if (!all_rewritten || views.preview_scroll_top() != 300 || !opened.prompts.asked().empty())
        state.SkipWithError("the preview was not rewritten at its scroll position");
    state.counters["scroll_top"] = views.preview_scroll_top();
}

void BM_PreviewRefresh_5MB(benchmark::State& state) { preview_refresh(state, 5 * one_mb); }
BENCHMARK(BM_PreviewRefresh_5MB)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PreviewRefresh_1MB(benchmark::State& state) { preview_refresh(state, one_mb); }
BENCHMARK(BM_PreviewRefresh_1MB)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
