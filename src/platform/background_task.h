// Work done on a thread of its own whose end is told on the interface thread, with no nested
// event loop: the window that started it may close at any time, and its end stops the work and
// waits for it, so nothing of the work outlives what it touches.
#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace dravik {

class background_task {
public:
    // The work, asked to stop by its flag turning true (it must look at it at least every tenth
    // of a second, as every network call of the program does).
    using work = std::function<void(const std::atomic<bool>& stop)>;

    background_task() = default;
    ~background_task() { stop(); }
    background_task(const background_task&) = delete;
    background_task& operator=(const background_task&) = delete;

    // Stops any earlier work, then runs `job`; once it has ended, `done` runs on `owner`'s thread,
    // with "" when it returned, or why it threw (see work_failure): a job that throws ends there,
    // never the program. `owner` must own this task, so a deleted owner takes the pending `done`
    // with it.
    void start(QObject* owner, work job, std::function<void(const std::string& failure)> done);
    // Asks the work to stop; `done` still runs when it has.
    void cancel();
    // Asks the work to stop and waits for it; `done` never runs.
    void stop();
    bool running() const { return running_; }

private:
    std::thread thread_;
    std::shared_ptr<std::atomic<bool>> stop_flag_;
    // Counts starts, so the end of stopped work does nothing.
    unsigned generation_ = 0;
    bool running_ = false;
};

}  // namespace dravik
