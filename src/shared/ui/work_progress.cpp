#include "shared/ui/work_progress.h"

#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace dravik {

work_progress::work_progress(QWidget& owner, QString label, std::function<bool(const std::string& question)> ask_user)
    : QObject(&owner), owner_(owner), label_(std::move(label)), ask_user_(std::move(ask_user)) {
    show_timer_ = new QTimer(this);
    show_timer_->setSingleShot(true);
    show_timer_->setInterval(show_after_ms);
    // The work's steps are taken up by the clock, not one queued call per step: ten thousand
    // pictures must not queue ten thousand repaints.
    steps_timer_ = new QTimer(this);
    steps_timer_->setInterval(100);
    connect(steps_timer_, &QTimer::timeout, this, [this] { show_steps(); });
    connect(show_timer_, &QTimer::timeout, this, [this] {
        if (!running() || bar_) return;
        if (asking_) return show_timer_->start();
        bar_ = new QProgressDialog(label_, QStringLiteral("&Cancel"), 0, 0, &owner_);
        bar_->setObjectName("work_progress");
        bar_->setWindowTitle(owner_.windowTitle());
        bar_->setWindowModality(Qt::WindowModal);
        bar_->setMinimumDuration(0);
        bar_->setAutoClose(false);
        bar_->setAutoReset(false);
        show_steps();
        // Escape and the close box cancel as the button does.
        connect(bar_, &QProgressDialog::canceled, this, [this] { cancel(); });
        bar_->show();
    });
}

void work_progress::show_steps() {
    const int total = total_steps_.load();
    if (!bar_ || total <= 0 || cancelled_) return;
    bar_->setMaximum(total);
    bar_->setValue(std::clamp(done_steps_.load(), 0, total));
}

void work_progress::report(int done, int total) {
    done_steps_ = done;
    total_steps_ = total;
}

work_progress::~work_progress() {
    if (!running()) return;
    cancelled_ = true;
    wake_question();
    if (stop_) stop_();
    thread_.join();
}

void work_progress::wake_question() {
    { const std::lock_guard lock(answer_mutex_); }
    answered_.notify_all();
}

void work_progress::set_label(const QString& text) {
    label_ = text;
    if (bar_ && !cancelled_) bar_->setLabelText(text);
}

std::function<bool(const std::string& question)> work_progress::question() {
    return [this](const std::string& text) { return ask_from_work(text); };
}

bool work_progress::ask_from_work(const std::string& question) {
    {
        const std::lock_guard lock(answer_mutex_);
        answer_.reset();
    }
    if (cancelled_) return false;
    QMetaObject::invokeMethod(
        this,
        [this, question] {
            // The bar would stand over the question and take its clicks: it steps aside meanwhile.
            asking_ = true;
            if (bar_) bar_->hide();
            const bool yes = !cancelled_ && ask_user_ && ask_user_(question);
            asking_ = false;
            if (bar_ && !cancelled_) bar_->show();
            {
                const std::lock_guard lock(answer_mutex_);
                answer_ = yes;
            }
            answered_.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(answer_mutex_);
    answered_.wait(lock, [this] { return answer_.has_value() || cancelled_; });
    return answer_.value_or(false) && !cancelled_;
}

void work_progress::start(std::function<void()> work, std::function<void()> stop,
                            std::function<void(bool cancelled)> finished) {
    if (running()) return;
    cancelled_ = false;
    failure_.clear();
    thrown_ = nullptr;
    done_steps_ = 0;
    total_steps_ = 0;
    stop_ = std::move(stop);
    finished_ = std::move(finished);
    thread_ = std::thread([this, work = std::move(work)] {
        try {
            work();
        } catch (...) {
            // Put in words on the interface thread, once the memory the work held is free.
            thrown_ = std::current_exception();
        }
        // Queued to this object: dropped with it when the window goes first.
        QMetaObject::invokeMethod(this, [this] { end(); }, Qt::QueuedConnection);
    });
    show_timer_->start();
    steps_timer_->start();
}

void work_progress::cancel() {
    if (!running() || cancelled_.exchange(true)) return;
    if (bar_) bar_->setLabelText(QStringLiteral("Cancelling…"));
    wake_question();
    if (stop_) stop_();
}

void work_progress::end() {
    thread_.join();
    if (thrown_) failure_ = work_failure(std::exchange(thrown_, nullptr));
    show_timer_->stop();
    steps_timer_->stop();
    if (bar_) {
        bar_->disconnect(this);
        // Hidden at once: what `finished` tells opens a box of its own, whose loop would leave
        // the bar standing behind it until the box is closed.
        bar_->hide();
        bar_->deleteLater();
        bar_ = nullptr;
    }
    const auto finished = std::move(finished_);
    finished_ = nullptr;
    stop_ = nullptr;
    if (finished) finished(cancelled_);
}

}  // namespace dravik
