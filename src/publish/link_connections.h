// The connections of a link check: each connection index checks one link at a time on a thread
// of a pool of its own, so no check holds up the window; each finished check runs the run's
// close step, which hands the connection its next link.
#pragma once

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/http_probe.h"
#include "publish/link_check_run.h"

namespace dravik {

class link_connections : public QObject {
    Q_OBJECT
public:
    struct limits {
        // Until the connection is open, and then between two pieces of the answer.
        std::chrono::milliseconds connect{20000};
        std::chrono::milliseconds silence{20000};
    };

    // `retries` answers the retry limit each time a check ends.
    link_connections(link_check_run& run, std::function<int()> retries, limits within, QObject* parent = nullptr);
    // Cancels the checks under way and waits for them (each stops within a tenth of a second).
    ~link_connections() override;

    // Ends the checks of the previous run, without close steps, and starts `starts`.
    void start(const std::vector<link_start>& starts);
    // Ends every check; nothing more happens until the next start.
    void stop();
    // The checks under way now.
    int open_count() const;

signals:
    // A row or the progress line changed.
    void row_changed(int row);
    void progress_changed();

private:
    void open(const link_start& start);
    void on_finished(int socket, unsigned run, const link_outcome& outcome);

    link_check_run& run_;
    std::function<int()> retries_;
    http_probe_limits limits_;
    std::vector<bool> open_;
    // Set for the checks of the current run when it is stopped.
    std::shared_ptr<std::atomic<bool>> cancel_;
    // Counts runs, so a check finishing for an earlier run does nothing.
    unsigned generation_ = 0;
    QThreadPool pool_;
};

}  // namespace dravik
