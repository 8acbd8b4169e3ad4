// Shortcuts as the data files store them (a Windows virtual-key code and a modifier mask:
// 1 Shift, 2 Ctrl, 4 Alt) turned into Qt keys.
#pragma once

#include <Qt>

namespace dravik {

// Modifier mask bits, added together.
inline constexpr int shortcut_shift = 1;
inline constexpr int shortcut_ctrl = 2;
inline constexpr int shortcut_alt = 4;

// The Qt key of a virtual-key code; Qt::Key_unknown for a code the keyboard table lacks.
Qt::Key qt_key_from_virtual_key(int code);

Qt::KeyboardModifiers qt_modifiers_from_mask(int mask);

// The whole shortcut; an empty combination (toCombined() == 0) when the code names no key.
QKeyCombination qt_shortcut(int mask, int code);

}  // namespace dravik
