// For tests run by the desktop main (support/desktop_main.cpp) on a display with a window manager.
#pragma once

#include <string>
#include <vector>

class QPoint;
class QWidget;

namespace dravik::testing {

// Why there is no display with a window manager ("" when there is one): the tests skip with it.
const std::string& desktop_unavailable();

// Moves the pointer to `global` and clicks the left button there through the X server, as the
// user's mouse does: the window manager sees the click, which a Qt event sent in the program never
// shows it. Answers whether the click was made.
bool click_at(const QPoint& global);

// Presses `keys` (xdotool's names: "alt+f", "ctrl+shift+t", "Down") on the X server, where the
// window manager has put the keyboard. Answers whether the keys were pressed.
bool press_keys(const std::string& keys);

// Runs xdotool's keyboard commands as given ("keydown", "alt", "keyup", "alt", "sleep", "0.1"),
// for presses and releases in an order of the test's own. Answers whether they were made.
bool press_in_turn(const std::vector<std::string>& commands);

// Whether `window` has the keyboard both in the program and at the X server, where the window
// manager puts it. The program calls a window active as soon as it asks for the keyboard; the
// window manager gives it later, and until then the user's keys still go to the window it had.
bool holds_keyboard(const QWidget& window);

}  // namespace dravik::testing
