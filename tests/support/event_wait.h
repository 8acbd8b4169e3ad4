// Waiting in a test for something the event loop brings about, within a time limit.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>

namespace dravik::testing {

// Handles events until `done` holds or `limit` has passed; answers `done`.
template <typename condition>
bool wait_until(condition done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limit.count()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

}  // namespace dravik::testing
