// Waiting in a test for something the event loop brings about, within a time limit.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <chrono>

namespace dravik::testing {

// How long a test waits for an event before it calls the wait hung. Only a hang reaches it: a
// slow or busy machine (two cores shared with other builds) only makes the event come later, so
// no test bounds a wait by the speed it expects.
inline constexpr std::chrono::milliseconds hang_limit = std::chrono::minutes(3);
// The same for Qt's waits that take whole milliseconds (qWaitForWindowActive, QSignalSpy::wait),
// whose own defaults of a few seconds are a speed bound.
inline constexpr int hang_limit_ms = static_cast<int>(hang_limit.count());

// Handles events until `done` holds or `limit` has passed; answers `done`.
// The wait sleeps until the next event and handles it at once. The browser engine runs its own
// tasks through this thread's event loop, one after another, so a wait that sleeps a fixed while
// between rounds (QTest::qWaitFor sleeps 10 ms) makes a page take seconds to load, and one that
// never sleeps takes a core from the browser's processes. The beat wakes it for conditions no
// event of this thread brings (a file another process writes).
template <typename condition>
bool wait_until(condition done, std::chrono::milliseconds limit = hang_limit) {
    const QDeadlineTimer deadline(limit);
    QTimer beat;
    beat.start(10);
    while (!done()) {
        if (deadline.hasExpired()) return done();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

}  // namespace dravik::testing
