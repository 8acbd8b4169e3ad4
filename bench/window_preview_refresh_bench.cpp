// One key typed into a large page in the code-and-preview view, as the user types it, until the
// preview shows the change: the window's own refresh, from the key through the pause in the typing,
// the copy written, the page read and swapped in, to the changed pixels on the screen. Beside
// BM_PreviewRefresh_1MB, which starts at the refresh itself and ends when the page is rewritten.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QTimer>

#include <chrono>

#include "platform/ui/code_editor.h"
#include "platform/ui/web_view.h"
#include "views/ui/view_switches.h"
#include "window_with_page.h"

namespace {

using dravik::bench::one_mb;
using namespace std::chrono_literals;

// The limit only ends a wait that would hang: every refresh answers, shown or stopped.
constexpr std::chrono::milliseconds hang_limit = 10min;

// Runs the event loop until `done` holds, looking at every `beat`; answers whether it came.
template <typename Done>
bool wait_for(Done&& done, std::chrono::milliseconds beat = 5ms) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (std::chrono::milliseconds(waited.elapsed()) >= hang_limit) return false;
        QEventLoop loop;
        QTimer::singleShot(beat, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void type_key(QWidget& editor, QChar key) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(key));
    QApplication::sendEvent(&editor, &press);
    QApplication::sendEvent(&editor, &release);
}

void window_preview_refresh(benchmark::State& state, std::size_t bytes) {
    dravik::bench::window_with_page opened(bytes);
    dravik::web_view& browser = opened.window.hidden_browser();
    dravik::view_switches& views = opened.window.views();
    dravik::code_editor& editor = opened.editbox();
    const auto settled = [&] { return !views.refresh_in_flight(); };
    if (!opened.split_view_then(opened.page)) {
        state.SkipWithError("the page did not reach the preview");
        return;
    }
    views.refresh_now();
    const QWidget* cover = browser.findChild<QWidget*>(QStringLiteral("swap_cover"));
    if (!wait_for(settled) || !cover || !wait_for([&] { return cover->isHidden(); })) {
        state.SkipWithError("the page did not reach the preview");
        return;
    }
    // The first paragraph's text, at the top of the preview: each key moves every word of it.
    const std::size_t paragraph = editor.text().find("<p align=\"justify\">");
    editor.set_selection({editor.text().find('>', paragraph) + 1, 0});
    editor.setFocus();
    bool all_shown = true;
    for (auto _ : state) {
        const QImage before = browser.grab().toImage();
        const int refreshes = views.refreshes_started();
        const auto start = std::chrono::steady_clock::now();
        type_key(editor, u'W');
        // A grab is the view as the screen shows it, the still over it included. A grab of a large
        // view holds up the window a while, so the view is grabbed only once the refresh has shown
        // its page, and then at a beat of its own, until the change is in sight.
        QElapsedTimer since_grab;
        const bool shown = wait_for([&] {
            if (views.refreshes_started() == refreshes || views.refresh_in_flight() || !cover->isHidden()) return false;
            if (since_grab.isValid() && since_grab.elapsed() < 50) return false;
            since_grab.start();
            return browser.grab().toImage() != before;
        });
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        all_shown = shown && wait_for(settled) && all_shown;
    }
    if (!all_shown || !opened.prompts.asked().empty()) state.SkipWithError("a key's change did not reach the preview");
}

void BM_WindowPreviewRefresh_1MB(benchmark::State& state) { window_preview_refresh(state, one_mb); }
BENCHMARK(BM_WindowPreviewRefresh_1MB)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
