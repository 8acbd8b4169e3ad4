#include "publish/background_job.h"

#include <QEventLoop>
#include <QMetaObject>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace dravik {

void run_while_answering(const std::function<void()>& work, const std::function<void()>& cancel) {
    // Shared with the thread, which may outlive this call when the program ends without it.
    struct shared_state {
        std::mutex mutex;
        std::condition_variable ended;
        bool finished = false;
        std::exception_ptr thrown;
        QEventLoop* loop = nullptr;
    };
    const auto state = std::make_shared<shared_state>();
    QEventLoop loop;
    state->loop = &loop;
    std::thread worker([state, &work] {
        std::exception_ptr thrown;
        try {
            work();
        } catch (...) {
            thrown = std::current_exception();
        }
        const std::lock_guard lock(state->mutex);
        state->thrown = thrown;
        state->finished = true;
        state->ended.notify_all();
        if (state->loop) QMetaObject::invokeMethod(state->loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Only the program's quit ends the loop early. The quit makes every later loop return at once,
    // so the work is cancelled and then waited for on its condition, not by a loop that would
    // spin a core until the work stops.
    loop.exec();
    std::unique_lock lock(state->mutex);
    state->loop = nullptr;
    if (!state->finished) {
        lock.unlock();
        cancel();
        lock.lock();
        // Work held by a call that does not return (a file on a share whose server went away)
        // cannot be waited for: a program asked to end ends all the same. Its thread still uses
        // what the program would free on the way out, so the program ends here, at once.
        if (!state->ended.wait_for(lock, quit_wait, [&] { return state->finished; })) {
            std::fprintf(stderr, "dravik: work on the network or on files did not stop within %lld s of the "
                                 "program's end; the program ends without it\n",
                         static_cast<long long>(quit_wait.count()));
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        }
    }
    lock.unlock();
    worker.join();
    if (state->thrown) std::rethrow_exception(state->thrown);
}

}  // namespace dravik
