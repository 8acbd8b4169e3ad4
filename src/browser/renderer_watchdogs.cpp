/*
 * Judges a renderer by the processor time it uses, not by the clock alone. renderer_pulse keeps at
 * most one script question open and emits held when the reply stays out while the main thread uses
 * up its allowance; renderer_idle_watch, polled by its caller, looks for the opposite, a process
 * whose time stands still.
 */
#include "browser/renderer_watchdogs.h"

#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <algorithm>
#include <utility>

#include "platform/process_time.h"

namespace dravik {

// With busy_per_megabyte at 200 ms, a limit of 1000 ms for 3145728 bytes becomes 1600 ms; the cast
// drops fractions of a millisecond.
std::chrono::milliseconds with_page_size(const renderer_limits& limits, std::chrono::milliseconds limit, std::size_t bytes) {
    constexpr double megabyte = 1024.0 * 1024.0;
    return limit + std::chrono::duration_cast<std::chrono::milliseconds>(limits.busy_per_megabyte *
                                                                         (static_cast<double>(bytes) / megabyte));
}

renderer_pulse::renderer_pulse(std::function<std::optional<patient>()> watched, std::function<const renderer_limits&()> limits,
                               QObject* parent)
    : QObject(parent), watched_(std::move(watched)), limits_(std::move(limits)), beat_(new QTimer(this)) {
    beat_->setInterval(100);
    connect(beat_, &QTimer::timeout, this, &renderer_pulse::feel);
    beat_->start();
}

// A reply may arrive after this object is gone: the callback shares this flag and reads it before
// touching a member.
renderer_pulse::~renderer_pulse() { *alive_ = false; }

void renderer_pulse::forget_question() { asked_.reset(); }

void renderer_pulse::feel() {
    // A page answers between the stretches in which its renderer reads and lays it out, loaded
    // or not, shown or read out of sight, unless its script holds the renderer; a long page
    // may take a stretch per megabyte.
    const std::optional<patient> watched = watched_();
    if (!watched) {
        asked_.reset();
        return;
    }
    const qint64 pid = watched->page->renderProcessPid();
    // Processor times compare only within one process, so another page or pid falls through to a
    // new question.
    if (asked_ && asked_->page == watched->page && asked_->pid == pid) {
        const std::optional<std::chrono::milliseconds> used = main_thread_processor_time(pid);
        const renderer_limits& limits = limits_();
        // A time that could not be read, now or at the asking, never counts as held.
        const bool held_long = used && asked_->processor &&
                               *used - *asked_->processor >= with_page_size(limits, limits.unanswered_processor, watched->bytes);
        if (held_long && std::chrono::steady_clock::now() - asked_->asked >= limits.unanswered_limit) {
            // Cleared before the signal, so a renderer still stuck is asked anew at a later beat
            // and must pass both limits again.
            asked_.reset();
            emit held();
        }
        return;
    }
    asked_ = question{watched->page, pid, ++questions_, std::chrono::steady_clock::now(), main_thread_processor_time(pid)};
    watched->page->runJavaScript(QStringLiteral("0"), QWebEngineScript::ApplicationWorld,
                                 [this, alive = alive_, serial = questions_](const QVariant&) {
                                     // The serial keeps a late reply to a forgotten question from
                                     // clearing a newer one.
                                     if (*alive && asked_ && asked_->serial == serial) asked_.reset();
                                 });
}

void renderer_idle_watch::sign_of_life() {
    last_sign_ = std::chrono::steady_clock::now();
    processor_grew_ = last_sign_;
}

bool renderer_idle_watch::idle_for(qint64 pid, long long bytes_read, std::chrono::milliseconds limit) {
    const auto now = std::chrono::steady_clock::now();
    if (bytes_read != bytes_read_seen_) {
        bytes_read_seen_ = bytes_read;
        sign_of_life();
    }
    // Any difference counts as work, even a lower figure from another process; a failed reading
    // changes nothing, and the wait runs on.
    if (const std::optional<std::chrono::milliseconds> used = process_processor_time(pid)) {
        if (!processor_seen_ || *used != *processor_seen_) processor_grew_ = now;
        processor_seen_ = used;
    }
    return now - std::max(last_sign_, processor_grew_) >= limit;
}

}  // namespace dravik
