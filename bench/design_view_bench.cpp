// The design view on a large page: the switch until the page holds the text in design mode, in
// the main window with its browser; and the mapping of a place in the page back to the code.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cctype>
#include <chrono>

#include "page_generator.h"
#include "platform/ui/code_editor.h"
#include "platform/ui/web_view.h"
#include "views/caret_mapping.h"
#include "views/ui/view_switches.h"
#include "window_with_page.h"

namespace {

using dravik::bench::one_mb;
using namespace std::chrono_literals;

// Runs the design view's command and waits until the page is written and in design mode.
bool design_view_shown(dravik::main_window& window) {
    dravik::view_switches& views = window.views();
    QEventLoop loop;
    bool written = false;
    const auto connection = QObject::connect(&views, &dravik::view_switches::design_view_written, [&](bool ok) {
        written = ok;
        loop.quit();
    });
    // Every refresh answers, shown or stopped; the limit only ends a wait that would hang.
    QTimer::singleShot(10min, &loop, &QEventLoop::quit);
    window.commands().run("mnuviewdesign_click");
    loop.exec();
    QObject::disconnect(connection);
    return written && window.hidden_browser().design_mode(60s) == std::optional<std::string>("on");
}

void design_view_load(benchmark::State& state, std::size_t bytes) {
    dravik::bench::window_with_page opened(bytes);
    dravik::main_window& window = opened.window;
    // The browser holds a page of the program's as it does once a preview was shown; the large
    // page is what the design view then writes into it.
    const std::string page = std::string(opened.editbox().text());
    if (!opened.split_view_then(page) || !design_view_shown(window)) {
        state.SkipWithError("the page did not reach the design view");
        return;
    }
    bool all_shown = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        all_shown = design_view_shown(window) && all_shown;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (!all_shown || window.views().view_mode() != 1 || !opened.prompts.asked().empty())
        state.SkipWithError("the design view did not show the page");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

void BM_DesignViewLoad_5MB(benchmark::State& state) { design_view_load(state, 5 * one_mb); }
BENCHMARK(BM_DesignViewLoad_5MB)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DesignViewLoad_1MB(benchmark::State& state) { design_view_load(state, one_mb); }
BENCHMARK(BM_DesignViewLoad_1MB)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The page's markup with the caret marker at 95 %, up to three letters into the text after a tag.
std::string marked_at_95_percent(const std::string& page) {
    std::size_t at = page.find('>', page.size() * 95 / 100) + 1;
    for (int n = 0; n < 3 && at < page.size() && std::isalnum(static_cast<unsigned char>(page[at])); ++n) ++at;
    std::string marked = page;
    marked.insert(at, dravik::caret_marker);
    return marked;
}

void BM_DesignCaretMap_5MB(benchmark::State& state) {
    const std::string& code = dravik::bench::cached_page(5 * one_mb);
    const std::string design = marked_at_95_percent(code);
    std::optional<std::size_t> offset;
    for (auto _ : state) {
        offset = dravik::code_offset_of_marker(design, code);
        benchmark::DoNotOptimize(offset);
    }
    // The same page on both sides: the caret lands where the marker went in.
    if (!offset || *offset != design.find(dravik::caret_marker)) state.SkipWithError("the caret did not land at the marker");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * code.size()));
}
BENCHMARK(BM_DesignCaretMap_5MB)->Unit(benchmark::kMillisecond);

}  // namespace
