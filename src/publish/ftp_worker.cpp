#include "publish/ftp_worker.h"

#include <QEventLoop>
#include <QMetaObject>

#include <chrono>
#include <exception>
#include <thread>

namespace dravik {

namespace {

std::int64_t now_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Progress figures are posted at most this often.
constexpr std::int64_t report_interval_ms = 100;

}  // namespace

ftp_worker::ftp_worker(ftp_limits limits, QObject* parent) : QObject(parent), ftp_(limits) {
    ftp_.Watch([this](std::uint64_t done, std::uint64_t total) { return report(done, total); });
}

ftp_worker::~ftp_worker() { ftp_.Watch({}); }

bool ftp_worker::report(std::uint64_t done, std::uint64_t total) {
    const std::int64_t now = now_ms();
    if (now - last_report_ms_ >= report_interval_ms) {
        last_report_ms_ = now;
        QMetaObject::invokeMethod(
            this, [this, done, total] { emit progress(static_cast<qint64>(done), static_cast<qint64>(total)); },
            Qt::QueuedConnection);
    }
    return !cancelled_;
}

bool ftp_worker::run(const std::function<bool(CFtp&)>& job) {
    if (busy_) return false;
    busy_ = true;
    cancelled_ = false;
    last_report_ms_ = 0;
    QEventLoop loop;
    std::atomic<bool> finished = false;
    bool answer = false;
    std::exception_ptr thrown;
    std::thread worker([&] {
        try {
            answer = job(ftp_);
        } catch (...) {
            thrown = std::current_exception();
        }
        finished = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Only the program's quit ends the loop early: the job is then cancelled and waited for.
    while (!finished) {
        loop.exec();
        if (!finished) cancel();
    }
    worker.join();
    busy_ = false;
    if (thrown) std::rethrow_exception(thrown);
    return answer;
}

}  // namespace dravik
