// Long work of a window run off the interface thread (an import, a site-wide update): the window
// keeps answering, and after half a second a progress bar with a Cancel button shows that the
// work goes on and lets it be stopped; the work may ask the user a question and wait for it.
#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <exception>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/work_failure.h"

class QProgressDialog;
class QTimer;
class QWidget;

namespace dravik {

class work_progress : public QObject {
public:
    // `label` is what the bar says; `ask_user` asks a yes/no question on the interface thread.
    work_progress(QWidget& owner, QString label, std::function<bool(const std::string& question)> ask_user = {});
    // Stops the work and waits for its thread: nothing it answers reaches a window that is gone.
    ~work_progress() override;

    // Runs `work` on a thread of its own. `stop` is called on the interface thread when the user
    // cancels, and must make `work` return soon; `finished` runs on the interface thread once `work`
    // has returned, with whether the user cancelled. One work at a time. A `work` that throws
    // (memory that cannot be had, above all) ends there, never the program: `finished` runs all
    // the same, and failure() says what was thrown.
    void start(std::function<void()> work, std::function<void()> stop, std::function<void(bool cancelled)> finished);
    bool running() const { return thread_.joinable(); }
    // In `finished`: why the work ended by throwing, in words (see work_failure); "" when it returned.
    const std::string& failure() const { return failure_; }
    // What the Cancel button does. The work's thread ends in its own time; `finished` follows.
    void cancel();
    // For `work`: asks the user from the work's thread and waits, without holding the window;
    // false on "no" and once cancelled (a question waiting is answered at once).
    std::function<bool(const std::string& question)> question();
    // The bar's text, for a work that reports how far it is.
    void set_label(const QString& text);
    // For `work`, from its thread: `done` of `total` steps, shown by the bar; what it shows is
    // brought up to date at most every tenth of a second.
    void report(int done, int total);

    // The delay before the progress bar shows.
    static constexpr int show_after_ms = 500;

private:
    void end();
    bool ask_from_work(const std::string& question);
    void wake_question();
    void show_steps();

    QWidget& owner_;
    QString label_;
    std::thread thread_;
    std::function<void()> stop_;
    std::function<void(bool)> finished_;
    std::function<bool(const std::string&)> ask_user_;
    std::atomic<bool> cancelled_{false};
    std::exception_ptr thrown_;  // written by the work's thread before it ends, read after the join
    std::string failure_;
    std::atomic<int> done_steps_{0};
    std::atomic<int> total_steps_{0};
    QTimer* steps_timer_ = nullptr;
    std::mutex answer_mutex_;
    std::condition_variable answered_;
    std::optional<bool> answer_;
    bool asking_ = false;  // a question of the work is open
    QTimer* show_timer_ = nullptr;
    QProgressDialog* bar_ = nullptr;
};

}  // namespace dravik
