#include "platform/work_before_exit.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

namespace dravik {

namespace {

// exit() reaches nothing but process-wide state: the one datum kept outside an object.
struct waiting_work {
    std::atomic<work_before_exit*> work{nullptr};
    std::atomic<std::thread::id> thread{};
    std::atomic<pid_t> process{0};
};

waiting_work& waiting() {
    static waiting_work state;
    return state;
}

extern "C" void on_exit_called() {
    waiting_work& state = waiting();
    // Another thread may be changing what the work reads; a child forked without exec has none of
    // it. Taken, so that it runs once even when exit() is called again from within it.
    if (std::this_thread::get_id() != state.thread.load() || ::getpid() != state.process.load()) return;
    if (work_before_exit* work = state.work.exchange(nullptr)) work->run();
}

}  // namespace

work_before_exit::work_before_exit(std::function<void()> work) : work_(std::move(work)), before_(nullptr) {
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(on_exit_called); });
    waiting_work& state = waiting();
    state.thread.store(std::this_thread::get_id());
    state.process.store(::getpid());
    before_ = state.work.exchange(this);
}

work_before_exit::~work_before_exit() {
    work_before_exit* self = this;
    waiting().work.compare_exchange_strong(self, before_);
}

void work_before_exit::run() {
    try {
        work_();
    } catch (...) {
    }
}

}  // namespace dravik
