#include "shared/ui/waited_work.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <utility>

#include "platform/ui/keyboard_ways.h"
#include "shared/ui/work_progress.h"
#include "platform/work_failure.h"

namespace dravik {

namespace {

// Shows the bar half a second on, until `ended`, whose setter quits `loop`.
void show_progress_until_ended(QWidget* owner, const QString& label, const waited_work& work,
                               const std::atomic<bool>& ended, QEventLoop& loop);

void run_beside(QWidget* owner, const QString& label, const waited_work& work, std::exception_ptr& thrown) {
    std::atomic<bool> ended{false};
    QEventLoop loop;
    std::thread worker([&] {
        try {
            work.work();
        } catch (...) {
            thrown = std::current_exception();
        }
        ended = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    try {
        show_progress_until_ended(owner, label, work, ended, loop);
    } catch (...) {
        // The window's own part failed (its bar could not be made): the work is stopped, since its
        // end can no longer be shown, before the loop it quits and the texts it reads go.
        if (work.cancel) work.cancel();
        worker.join();
        throw;
    }
    worker.join();
}

void show_progress_until_ended(QWidget* owner, const QString& label, const waited_work& work,
                               const std::atomic<bool>& ended, QEventLoop& loop) {
    // The first half second the window paints but takes no input: the work reads its texts in place,
    // and a key must not change them. What else the loop runs waits for the hold to end.
    QTimer show_bar;
    show_bar.setSingleShot(true);
    QObject::connect(&show_bar, &QTimer::timeout, &loop, &QEventLoop::quit);
    show_bar.start(work_progress::show_after_ms);
    if (!ended) loop.exec(QEventLoop::ExcludeUserInputEvents);
    show_bar.stop();
    if (!ended) {
        constexpr int steps = 1000;
        // Over the find dialog, say, when the work was started from one.
        QWidget* modal = QApplication::activeModalWidget();
        QProgressDialog bar(label, QStringLiteral("&Cancel"), 0, steps, modal ? modal : owner);
        bar.setObjectName(QStringLiteral("work_wait"));
        if (owner) bar.setWindowTitle(owner->window()->windowTitle());
        bar.setWindowModality(Qt::ApplicationModal);
        bar.setMinimumDuration(0);
        bar.setAutoClose(false);
        bar.setAutoReset(false);
        QTimer beat;
        QObject::connect(&beat, &QTimer::timeout, &bar, [&] {
            if (work.total > 0 && !bar.wasCanceled())
                bar.setValue(static_cast<int>(std::min(work.done(), work.total) * steps / work.total));
        });
        // Escape and the close box cancel as the button does.
        QObject::connect(&bar, &QProgressDialog::canceled, &bar, [&] {
            bar.setLabelText(QStringLiteral("Cancelling…"));
            if (work.cancel) work.cancel();
        });
        beat.start(100);
        bar.show();
        // A window manager gives no focus to a window that comes up unasked half a second after the
        // last key: the bar takes it, so that Escape reaches its Cancel.
        bar.activateWindow();
        if (!ended) loop.exec();
        beat.stop();
        bar.hide();
        hand_keyboard_back(bar.parentWidget());
    }
}

}  // namespace

bool wait_for_work(QWidget* owner, const QString& label, const waited_work& work, text_readers& read, prompts& tell) {
    const text_readers::hold reading(read);
    std::exception_ptr thrown;
    try {
        run_beside(owner, label, work, thrown);
    } catch (...) {
        // No thread for the work, or no bar for the wait: the work failed all the same.
        thrown = std::current_exception();
    }
    if (!thrown) return true;
    // Told before the texts are free again, as a search tells what it found: a change another
    // program made meanwhile is asked about after it.
    std::string why = work_failure(std::exchange(thrown, nullptr));
    if (!why.ends_with('.')) why += '.';
    tell.show(why + " Nothing was changed.", message_icon::warning);
    return false;
}

}  // namespace dravik
