#include "shared/window_update_lock.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include <QObject>

namespace dravik {
namespace {

// Records what reaches the platform: a window for a lock, nullptr for the release.
struct recording_lock {
    std::vector<QObject*> calls;
    window_update_lock lock{[this](QObject* window) { calls.push_back(window); }};
};

TEST(window_update_lock, only_the_outermost_level_reaches_the_platform) {
    QObject main_window, editor_window;
    recording_lock r;
    r.lock.lock_window_update(&main_window);
    r.lock.lock_window_update(&editor_window);
    r.lock.unlock_window_update();
    EXPECT_TRUE(r.lock.locked());
    EXPECT_EQ(r.calls, std::vector<QObject*>{&main_window});
    r.lock.unlock_window_update();
    EXPECT_FALSE(r.lock.locked());
    EXPECT_EQ(r.calls, (std::vector<QObject*>{&main_window, nullptr}));
}

TEST(window_update_lock, unlock_without_a_lock_is_an_error_the_caller_sees) {
    QObject window;
    recording_lock r;
    EXPECT_THROW(r.lock.unlock_window_update(), std::invalid_argument);
    EXPECT_TRUE(r.calls.empty());

    // A balanced pair before it does not make a further unlock harmless.
    r.lock.lock_window_update(&window);
    r.lock.unlock_window_update();
    EXPECT_THROW(r.lock.unlock_window_update(), std::invalid_argument);
    EXPECT_EQ(r.calls, (std::vector<QObject*>{&window, nullptr}));
    EXPECT_FALSE(r.lock.locked());
}

TEST(window_update_lock, scoped_level_is_released_when_the_scope_is_left_by_an_exception) {
    QObject window;
    recording_lock r;
    r.lock.lock_window_update(&window);
    try {
        scoped_window_update_lock inner(r.lock, &window);
        throw std::runtime_error("step failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(r.lock.locked());
    r.lock.unlock_window_update();
    EXPECT_EQ(r.calls, (std::vector<QObject*>{&window, nullptr}));
}

}  // namespace
}  // namespace dravik
