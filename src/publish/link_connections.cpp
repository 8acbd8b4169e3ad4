/*
 * Runs each check on a pool thread and brings its outcome back to this object's thread by a queued
 * call, where the run records it and names the connection's next link. The worker gets copies of
 * what it needs, so the open marks and the run are touched outside the pool's threads. Stopping
 * raises the generation and swaps the cancel flag, which makes late outcomes of an earlier run
 * fall away.
 */
#include "publish/link_connections.h"

#include <QMetaObject>

#include <algorithm>
#include <exception>

#include "platform/work_failure.h"

namespace dravik {

link_connections::link_connections(link_check_run& run, std::function<int()> retries, limits within,
                                   QObject* parent)
    : QObject(parent),
      run_(run),
      retries_(std::move(retries)),
      limits_{within.connect, within.silence},
      cancel_(std::make_shared<std::atomic<bool>>(false)) {
    // One thread per connection the settings allow; the pool never queues a check behind another.
    pool_.setMaxThreadCount(link_check_settings::max_threads + 1);
}

link_connections::~link_connections() {
    stop();
    // The tasks use `this` to post their outcome, so they must all end before the members are
    // destroyed.
    pool_.waitForDone();
}

void link_connections::start(const std::vector<link_start>& starts) {
    stop();
    for (const link_start& start : starts) open(start);
}

void link_connections::stop() {
    ++generation_;
    cancel_->store(true);
    // The old checks share the old flag, which stays set. Clearing that same flag for the next run
    // could let a check that had not yet looked at it carry on.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    std::fill(open_.begin(), open_.end(), false);
}

int link_connections::open_count() const { return static_cast<int>(std::count(open_.begin(), open_.end(), true)); }

void link_connections::open(const link_start& start) {
    // The connection index is the place in the vector: index 3 on an empty vector makes four
    // entries, the first three not open.
    if (open_.size() <= static_cast<std::size_t>(start.socket)) open_.resize(static_cast<std::size_t>(start.socket) + 1);
    open_[static_cast<std::size_t>(start.socket)] = true;
    emit progress_changed();
    pool_.start([this, start, limits = limits_, cancel = cancel_, run = generation_] {
        link_outcome outcome;
        try {
            outcome = check_link(start.target, limits, *cancel);
        } catch (...) {
            // A pool's thread that lets an exception out ends the program: the link fails instead.
            outcome = {"Error " + work_failure(std::current_exception()), row_icon::error, {}, false};
        }
        QMetaObject::invokeMethod(
            this, [this, socket = start.socket, run, outcome] { on_finished(socket, run, outcome); },
            Qt::QueuedConnection);
    });
}

void link_connections::on_finished(int socket, unsigned run, const link_outcome& outcome) {
    // This comes before any use of the socket, since a newer run may already have a check open on
    // the same index.
    if (run != generation_) return;
    run_.finished(socket, outcome);
    // Links count from 1 and rows from 0. The link is asked for before the close step, which can
    // give the connection another one.
    if (const int link = run_.link_on(socket); link > 0) emit row_changed(link - 1);
    // Cleared before open() may set it again; the other way round, a running check would be
    // counted as ended.
    open_[static_cast<std::size_t>(socket)] = false;
    if (std::optional<link_start> next = run_.closed(socket, retries_())) open(*next);
    emit progress_changed();
}

}  // namespace dravik
