#include "platform/background_task.h"

#include <QMetaObject>

#include <exception>

#include "platform/work_failure.h"

namespace dravik {

void background_task::start(QObject* owner, work job, std::function<void(const std::string& failure)> done) {
    stop();
    stop_flag_ = std::make_shared<std::atomic<bool>>(false);
    running_ = true;
    const unsigned generation = ++generation_;
    thread_ = std::thread([this, owner, job = std::move(job), done = std::move(done), flag = stop_flag_, generation] {
        std::exception_ptr thrown;
        try {
            job(*flag);
        } catch (...) {
            thrown = std::current_exception();
        }
        // The owner outlives this thread (its end joins it); a queued call dies with it.
        QMetaObject::invokeMethod(owner, [this, done, generation, thrown] {
            if (generation != generation_) return;
            if (thread_.joinable()) thread_.join();
            running_ = false;
            done(thrown ? work_failure(thrown) : std::string());
        }, Qt::QueuedConnection);
    });
}

void background_task::cancel() {
    if (stop_flag_) stop_flag_->store(true);
}

void background_task::stop() {
    ++generation_;
    cancel();
    if (thread_.joinable()) thread_.join();
    running_ = false;
}

}  // namespace dravik
