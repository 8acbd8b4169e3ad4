// Giving the keyboard back to the window a box or a progress bar stood over once it has gone.
#pragma once

class QWidget;

namespace dravik {

// Makes `window` (a shown top-level window) the active one, with the keyboard at the X server too,
// with or without a window manager.
void give_keyboard_to(QWidget& window);

// On an X display with no window manager, gives `window` the keyboard when no window has it (the
// window that had it was just unmapped); elsewhere does nothing.
void take_keyboard_left_nowhere(QWidget& window);

// A window manager's choice of the window that takes the keyboard when a box goes may pass over a
// tool window (openbox never falls back to a utility window), leaving Escape and the keys with
// the main window behind it: the window the box belonged to takes the keyboard back, if it still
// shows. `owner` may be null.
void hand_keyboard_back(QWidget* owner);

}  // namespace dravik
