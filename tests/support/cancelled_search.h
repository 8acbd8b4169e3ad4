// A search run on a thread of its own and cancelled once it has read so far, as the Cancel of its
// progress bar does.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

#include "platform/regexp.h"
#include "support/event_wait.h"

namespace dravik::testing {

// Runs `search` with a watch whose budget only a hang outlasts, cancels it once it has read
// `bytes` bytes, and answers what it answered. A search that never reads that far fails the test;
// one that never hears the Cancel ends the program at the hang limit.
template <typename search_type>
auto cancelled_after(std::size_t bytes, search_type search) {
    regexp_watch watch(std::chrono::hours(1));
    auto running = std::async(std::launch::async, [&] { return search(watch); });
    const auto deadline = std::chrono::steady_clock::now() + hang_limit;
    while (watch.bytes_read() < bytes && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_GE(watch.bytes_read(), bytes) << "the search never read that far";
    watch.cancel();
    if (running.wait_for(hang_limit) != std::future_status::ready) {
        std::fprintf(stderr, "the Cancel of a search went unheard\n");
        std::abort();
    }
    return running.get();
}

}  // namespace dravik::testing
