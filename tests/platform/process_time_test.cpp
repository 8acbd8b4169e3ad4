// Processor time read from the system's account: the whole process, and its main thread apart
// from the others (a renderer's scripts run on its main thread; drawing and decoding do not).
#include "platform/process_time.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace dravik {
namespace {

using namespace std::chrono_literals;

// Keeps the calling thread busy until this process's account has grown by `amount`.
void spin_until_process_time_grew(std::chrono::milliseconds amount) {
    const auto start = process_processor_time(::getpid());
    ASSERT_TRUE(start.has_value());
    volatile unsigned sink = 0;
    while (*process_processor_time(::getpid()) - *start < amount)
        for (int n = 0; n < 100000; ++n) sink = sink + static_cast<unsigned>(n);
}

TEST(process_time, the_main_thread_counts_its_own_work_and_not_another_threads) {
    const long self = ::getpid();
    const auto main_before = main_thread_processor_time(self);
    ASSERT_TRUE(main_before.has_value());
    std::thread other([] { spin_until_process_time_grew(300ms); });
    other.join();
    const auto main_after_other = main_thread_processor_time(self);
    ASSERT_TRUE(main_after_other.has_value());
    // The other thread's 300 ms are the process's, not the main thread's (which only waited).
    EXPECT_LT(*main_after_other - *main_before, 100ms);

    spin_until_process_time_grew(300ms);
    EXPECT_GE(*main_thread_processor_time(self) - *main_after_other, 250ms);
}

TEST(process_time, a_process_that_is_not_there_has_no_account) {
    for (const long pid : {0L, -1L, 999999999L}) {
        EXPECT_FALSE(process_processor_time(pid).has_value()) << pid;
        EXPECT_FALSE(main_thread_processor_time(pid).has_value()) << pid;
    }
}

}  // namespace
}  // namespace dravik
