#include "shared/ui/widget_update_lock.h"

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include <QWidget>

namespace dravik {
namespace {

TEST(widget_update_lock, the_window_paints_again_only_after_the_last_unlock) {
    QWidget main_window, editor_window;
    window_update_lock lock = make_widget_update_lock();
    lock.lock_window_update(&main_window);
    lock.lock_window_update(&editor_window);
    EXPECT_FALSE(main_window.updatesEnabled());
    EXPECT_TRUE(editor_window.updatesEnabled());  // inner levels only count
    lock.unlock_window_update();
    EXPECT_FALSE(main_window.updatesEnabled());
    lock.unlock_window_update();
    EXPECT_TRUE(main_window.updatesEnabled());
    EXPECT_THROW(lock.unlock_window_update(), std::invalid_argument);
    EXPECT_TRUE(main_window.updatesEnabled());
}

TEST(widget_update_lock, a_window_closed_while_locked_is_forgotten) {
    auto window = std::make_unique<QWidget>();
    window_update_lock lock = make_widget_update_lock();
    lock.lock_window_update(window.get());
    window.reset();
    EXPECT_NO_THROW(lock.unlock_window_update());

    QWidget next;
    lock.lock_window_update(&next);
    EXPECT_FALSE(next.updatesEnabled());
    lock.unlock_window_update();
    EXPECT_TRUE(next.updatesEnabled());
}

}  // namespace
}  // namespace dravik
