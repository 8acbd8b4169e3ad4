// Whether the mouse pointer is over a window or any window inside it, as the toolbar's hover
// timer asks.
#pragma once

class QWidget;

namespace dravik {

bool is_mouse_over_window(const QWidget& window);

}  // namespace dravik
