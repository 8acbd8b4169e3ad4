/*
 * Keeps the outstanding locks as a stack of windows and calls the platform only when that stack
 * fills from empty or empties again.
 */
#include "shared/window_update_lock.h"

#include <stdexcept>

namespace dravik {

void window_update_lock::lock_window_update(QObject* window) {
    // Pushed before the test, so size 1 means outermost.
    lock_window_stack_.push_back(window);
    if (lock_window_stack_.size() == 1) platform_(window);
}

void window_update_lock::unlock_window_update() {
    if (lock_window_stack_.empty())
        throw std::invalid_argument("unlock_window_update called with no window update lock held");
    lock_window_stack_.pop_back();
    if (lock_window_stack_.empty()) platform_(nullptr);
}

}  // namespace dravik
