/*
 * Runs one job at a time on an FTP session while the caller goes on handling events. The session
 * calls back with byte counts, and the answer to that call tells it whether to go on, which is how
 * a cancel reaches a running job. Signals are queued to this object's thread, not emitted from the
 * job's.
 */
#include "publish/ftp_worker.h"

#include "publish/background_job.h"

#include <QMetaObject>

#include <chrono>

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

void ftp_worker::announce_file(int n, int total, const std::string& name) {
    QMetaObject::invokeMethod(
        this, [this, n, total, shown = QString::fromUtf8(name)] { emit file_started(n, total, shown); },
        Qt::QueuedConnection);
}

bool ftp_worker::run(const std::function<bool(CFtp&)>& job) {
    // Events are handled while a job runs, so a handler may call this again.
    if (busy_) return false;
    busy_ = true;
    cancelled_ = false;
    last_report_ms_ = 0;
    bool answer = false;
    try {
        run_while_answering([&] { answer = job(ftp_); }, [this] { cancel(); });
    } catch (...) {
        // Without this reset, a job that threw would leave the later ones refused.
        busy_ = false;
        throw;
    }
    busy_ = false;
    return answer;
}

}  // namespace dravik
