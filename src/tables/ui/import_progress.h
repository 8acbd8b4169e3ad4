// Long work of a dialog run off the interface thread: the window keeps answering, and after half a
// second a progress bar with a Cancel button shows that the work goes on and lets it be stopped.
#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <thread>

class QProgressDialog;
class QTimer;
class QWidget;

namespace dravik {

class import_progress : public QObject {
public:
    explicit import_progress(QWidget& owner);
    // Stops the work and waits for its thread: nothing it answers reaches a window that is gone.
    ~import_progress() override;

    // Runs `work` on a thread of its own. `stop` is called on the interface thread when the user
    // cancels, and must make `work` return soon; `finished` runs on the interface thread once `work`
    // has returned, with whether the user cancelled. One work at a time.
    void start(std::function<void()> work, std::function<void()> stop, std::function<void(bool cancelled)> finished);
    bool running() const { return thread_.joinable(); }
    // What the Cancel button does.
    void cancel();

    // The delay before the progress bar shows.
    static constexpr int show_after_ms = 500;

private:
    void end();

    QWidget& owner_;
    std::thread thread_;
    std::function<void()> stop_;
    std::function<void(bool)> finished_;
    std::atomic<bool> cancelled_{false};
    QTimer* show_timer_ = nullptr;
    QProgressDialog* bar_ = nullptr;
};

}  // namespace dravik
