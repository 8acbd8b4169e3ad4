#include "shared/ui/waited_work.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/ui/keyboard_hand_back.h"
#include "shared/ui/work_progress.h"

namespace dravik {

void wait_for_work(QWidget* owner, const QString& label, const waited_work& work, text_readers& read) {
    const text_readers::hold reading(read);
    std::atomic<bool> ended{false};
    QEventLoop loop;
    std::thread worker([&] {
        work.work();
        ended = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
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
    worker.join();
}

}  // namespace dravik
