#include "shared/ui/widget_update_lock.h"

#include <QPointer>
#include <QWidget>

namespace dravik {

window_update_lock make_widget_update_lock() {
    // The locked window may be closed while the lock is held; QPointer then forgets it.
    return window_update_lock([locked = QPointer<QWidget>()](QObject* window) mutable {
        if (window) {
            locked = qobject_cast<QWidget*>(window);
            if (locked) locked->setUpdatesEnabled(false);
        } else if (locked) {
            locked->setUpdatesEnabled(true);  // schedules the repaint
            locked = nullptr;
        }
    });
}

}  // namespace dravik
