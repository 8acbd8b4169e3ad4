#include "publish/background_job.h"

#include <QEventLoop>
#include <QMetaObject>

#include <atomic>
#include <exception>
#include <thread>

namespace dravik {

void run_while_answering(const std::function<void()>& work, const std::function<void()>& cancel) {
    QEventLoop loop;
    std::atomic<bool> finished = false;
    std::exception_ptr thrown;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            thrown = std::current_exception();
        }
        finished = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Only the program's quit ends the loop early. The quit makes every later loop return at once,
    // so the work is cancelled and then waited for by the thread's own end, not by a loop that
    // would spin a core until the work stops.
    loop.exec();
    if (!finished) cancel();
    worker.join();
    if (thrown) std::rethrow_exception(thrown);
}

}  // namespace dravik
