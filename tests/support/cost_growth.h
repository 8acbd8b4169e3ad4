// How the cost of a piece of work grows with the size of its input, measured so that a busy
// machine does not decide the answer: what is counted is the processor time of the thread that does
// the work, which the time it waits for a core while others run is no part of; the sizes are
// measured in turns, each by its cheapest run, so the caches and a load that comes and goes touch
// the small and the large alike.
#pragma once

#include <time.h>

#include <algorithm>
#include <functional>
#include <limits>

namespace dravik::testing {

// The processor time this thread has used, in seconds.
inline double thread_processor_time() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// How many times the processor time of `small` that of `large` takes, each the least of `runs`.
inline double cost_ratio(const std::function<void()>& small, const std::function<void()>& large, int runs = 5) {
    double cheapest_small = std::numeric_limits<double>::max();
    double cheapest_large = std::numeric_limits<double>::max();
    const auto cost = [](const std::function<void()>& work) {
        const double start = thread_processor_time();
        work();
        return std::max(thread_processor_time() - start, 1e-9);
    };
    for (int run = 0; run < runs; ++run) {
        cheapest_small = std::min(cheapest_small, cost(small));
        cheapest_large = std::min(cheapest_large, cost(large));
    }
    return cheapest_large / cheapest_small;
}

}  // namespace dravik::testing
