#include "publish/background_job.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/event_wait.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;

// The program's quit ends the wait early: the work is asked to stop once, then waited for by the
// end of its thread. Every event loop the quitting thread starts after that returns at once, so a
// wait that went round its loop again would call cancel without end and spin a core meanwhile.
TEST(background_job, a_quit_cancels_the_work_once_and_waits_for_its_end) {
    std::atomic<bool> started = false;
    std::atomic<bool> stop = false;
    std::atomic<int> cancels = 0;
    bool work_ended = false;
    // The quitting thread stands in for the interface thread: its quit is the program's.
    QThread* quitting = QThread::create([&] {
        run_while_answering(
            [&] {
                started = true;
                while (!stop) std::this_thread::sleep_for(1ms);
                // A stop that takes a while, as a transfer's tidying up does.
                std::this_thread::sleep_for(200ms);
                work_ended = true;
            },
            [&] {
                ++cancels;
                stop = true;
            });
    });
    quitting->start();
    ASSERT_TRUE(testing::wait_until([&] { return started.load(); }));
    quitting->exit();
    ASSERT_TRUE(quitting->wait(testing::hang_limit_ms));
    delete quitting;
    EXPECT_TRUE(work_ended);
    EXPECT_EQ(cancels, 1);
}

}  // namespace
}  // namespace dravik
