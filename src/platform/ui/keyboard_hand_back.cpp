#include "platform/ui/keyboard_hand_back.h"

#include <QWidget>

namespace dravik {

void hand_keyboard_back(QWidget* owner) {
    if (!owner) return;
    QWidget* const window = owner->window();
    if (window->isVisible() && !window->isActiveWindow()) window->activateWindow();
}

}  // namespace dravik
