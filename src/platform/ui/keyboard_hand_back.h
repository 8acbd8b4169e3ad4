// Giving the keyboard back to the window a box or a progress bar stood over once it has gone.
#pragma once

class QWidget;

namespace dravik {

// A window manager's choice of the window that takes the keyboard when a box goes may pass over a
// tool window (openbox never falls back to a utility window), leaving Escape and the keys with
// the main window behind it: the window the box belonged to takes the keyboard back, if it still
// shows. `owner` may be null.
void hand_keyboard_back(QWidget* owner);

}  // namespace dravik
