// Sends one character to the focused widget as a key press and release, as if typed, and lets the
// widget handle it before returning.
#pragma once

class QWidget;

namespace dravik {

// 8 is Backspace, 9 Tab, 13 Return, 27 Escape, 0 (an indented Enter in older macros) Return, every
// other code the character itself. The key goes to the widget that has the focus in `widget`'s
// window, whether or not the window system has activated that window yet; to `widget` when no
// widget there has the focus.
void send_key(char32_t code, QWidget& widget);

}  // namespace dravik
