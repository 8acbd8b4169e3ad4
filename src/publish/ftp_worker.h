// Runs the operations of one FTP session on a thread of its own, one at a time, while the caller's
// event loop goes on: the program answers, the progress shows and Cancel works, whatever the
// server does.
//
// A thread rather than libcurl's multi interface: the session's operations are a fixed sequence
// of blocking steps over one control connection (log-in, the passive retry, the rename of a
// finished download), which stay as they are on a thread and would otherwise each become a state
// machine driven by socket events.
#pragma once

#include <QObject>

#include <atomic>
#include <cstdint>
#include <functional>

#include "publish/cftp.h"

namespace dravik {

class ftp_worker : public QObject {
    Q_OBJECT
public:
    explicit ftp_worker(ftp_limits limits, QObject* parent = nullptr);
    ~ftp_worker() override;

    // The session. Only the running job touches it while one runs; between jobs it is the
    // caller's.
    CFtp& session() { return ftp_; }
    const CFtp& session() const { return ftp_; }

    // Runs `job` on the session's thread and handles events until it has ended; answers its
    // answer. An exception the job throws is thrown again here. Nested calls are refused (false).
    bool run(const std::function<bool(CFtp&)>& job);
    // Stops the running job at its next progress report, within a tenth of a second.
    void cancel() { cancelled_ = true; }
    bool busy() const { return busy_; }
    // Whether the last job was ended by cancel().
    bool was_cancelled() const { return cancelled_; }
    // Called by a job of several files as each starts (1-based `n` of `total`).
    void announce_file(int n, int total, const std::string& name);

signals:
    void file_started(int n, int total, const QString& name);
    // The running job's bytes moved so far and their whole size (0 while unknown).
    void progress(qint64 done, qint64 total);

private:
    bool report(std::uint64_t done, std::uint64_t total);

    CFtp ftp_;
    std::atomic<bool> cancelled_ = false;
    bool busy_ = false;
    // The last figures posted, so a fast transfer does not flood the event queue.
    std::atomic<std::int64_t> last_report_ms_ = 0;
};

}  // namespace dravik
