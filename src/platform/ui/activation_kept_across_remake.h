// Qt makes a shown window anew when the first widget that draws through the graphics card (a
// browser view started late) comes into it: the window system window is replaced by a new one,
// which nothing activates on a display without a window manager, so the keys go nowhere.
#pragma once

class QWidget;

namespace dravik {

// Activates `window` again each time it is made anew, shown, while none of the program's windows is
// active: the old window system window took the activation with it.
void keep_active_across_remake(QWidget& window);

}  // namespace dravik
