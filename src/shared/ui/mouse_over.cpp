/*
 * Climbs from the widget under the pointer through its parents until it meets the window or runs
 * out.
 */
#include "shared/ui/mouse_over.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

namespace dravik {

bool is_mouse_over_window(const QWidget& window) {
    for (const QWidget* w = QApplication::widgetAt(QCursor::pos()); w; w = w->parentWidget())
        if (w == &window) return true;
    return false;
}

}  // namespace dravik
