/*
 * Runs one work at a time on its own thread and brings its end back to the interface thread.
 * `start` launches the thread and a one-shot timer; the thread's last act queues `end`, which
 * joins it, removes the bar and reports. The joinable thread is itself the "running" state, so it
 * must be joined before another `start` is accepted.
 */
#include "tables/ui/import_progress.h"

#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

namespace dravik {

import_progress::import_progress(QWidget& owner) : QObject(&owner), owner_(owner) {
    show_timer_ = new QTimer(this);
    show_timer_->setSingleShot(true);
    show_timer_->setInterval(show_after_ms);
    connect(show_timer_, &QTimer::timeout, this, [this] {
        if (!running()) return;
        bar_ = new QProgressDialog(QStringLiteral("Importing the table…"), QStringLiteral("&Cancel"), 0, 0, &owner_);
        bar_->setObjectName("import_progress");
        bar_->setWindowTitle(owner_.windowTitle());
        bar_->setWindowModality(Qt::WindowModal);
        bar_->setMinimumDuration(0);
        bar_->setAutoClose(false);
        bar_->setAutoReset(false);
        // Escape and the close box cancel as the button does.
        connect(bar_, &QProgressDialog::canceled, this, [this] { cancel(); });
        bar_->show();
    });
}

import_progress::~import_progress() {
    if (!running()) return;
    // Set directly, as `cancel` would return early after an earlier cancel; the join below needs
    // `work` to return.
    cancelled_ = true;
    if (stop_) stop_();
    thread_.join();
}

void import_progress::start(std::function<void()> work, std::function<void()> stop,
                            std::function<void(bool cancelled)> finished) {
    if (running()) return;
    cancelled_ = false;
    stop_ = std::move(stop);
    finished_ = std::move(finished);
    thread_ = std::thread([this, work = std::move(work)] {
        work();
        // Queued to this object: dropped with it when the window goes first.
        QMetaObject::invokeMethod(this, [this] { end(); }, Qt::QueuedConnection);
    });
    show_timer_->start();
}

void import_progress::cancel() {
    // The exchange lets only the first cancel of a work through, so `stop_` is called from here
    // once.
    if (!running() || cancelled_.exchange(true)) return;
    if (bar_) bar_->setLabelText(QStringLiteral("Cancelling…"));
    if (stop_) stop_();
}

void import_progress::end() {
    thread_.join();
    show_timer_->stop();
    if (bar_) {
        bar_->disconnect(this);
        bar_->deleteLater();
        bar_ = nullptr;
    }
    // Moved out and cleared before the call, so `finished` may itself call `start` without its new
    // callbacks being wiped.
    const auto finished = std::move(finished_);
    finished_ = nullptr;
    stop_ = nullptr;
    if (finished) finished(cancelled_);
}

}  // namespace dravik
