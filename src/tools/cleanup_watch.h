// How far a clean-up working on its own thread has got, and the window's way to stop it: the
// window reads and cancels from its thread while the clean-up reports from its own.
#pragma once

#include <atomic>
#include <cstddef>

namespace dravik {

// Thrown inside a clean-up that was cancelled; its text is then left as it was.
struct cleanup_cancelled {};

class cleanup_watch {
public:
    // From any thread: the clean-up ends at its next report.
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }
    // From any thread: the bytes gone through so far, by all the passes over the page.
    std::size_t bytes_done() const { return done_.load(std::memory_order_relaxed); }

    // For the clean-up: a new pass over the page begins after the bytes of the earlier ones.
    void begin_pass() { before_ = done_.load(std::memory_order_relaxed); }
    // For the clean-up: the pass has reached `offset`. Throws cleanup_cancelled once cancelled.
    void reached(std::size_t offset) {
        if (cancelled()) throw cleanup_cancelled{};
        done_.store(before_ + offset, std::memory_order_relaxed);
    }

private:
    std::atomic<bool> cancelled_{false};
    std::atomic<std::size_t> done_{0};
    std::size_t before_ = 0;
};

}  // namespace dravik
