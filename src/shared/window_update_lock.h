// The nested lock on window redrawing: code that rewrites or recolours the editor in many steps
// suppresses repainting until the outermost caller is done. Only the outermost lock and the last
// unlock reach the platform; inner ones only count.
#pragma once

#include <functional>
#include <vector>

class QObject;

namespace dravik {

class window_update_lock {
public:
    // The platform's lock: called with the window to stop redrawing, or with nullptr to let the
    // locked window redraw again.
    using platform_lock = std::function<void(QObject* window)>;

    explicit window_update_lock(platform_lock platform) : platform_(std::move(platform)) {}

    // Takes one level; the window is locked only when no level was outstanding.
    void lock_window_update(QObject* window);
    // Releases one level and lets the window redraw when none is left. Throws
    // std::invalid_argument, changing nothing, when no level is outstanding.
    void unlock_window_update();

    bool locked() const { return !lock_window_stack_.empty(); }

private:
    platform_lock platform_;
    std::vector<QObject*> lock_window_stack_;
};

// Holds one level of the lock for a scope, so an early return or an exception still releases it.
class scoped_window_update_lock {
public:
    scoped_window_update_lock(window_update_lock& lock, QObject* window) : lock_(lock) {
        lock_.lock_window_update(window);
    }
    ~scoped_window_update_lock() { lock_.unlock_window_update(); }
    scoped_window_update_lock(const scoped_window_update_lock&) = delete;
    scoped_window_update_lock& operator=(const scoped_window_update_lock&) = delete;

private:
    window_update_lock& lock_;
};

}  // namespace dravik
