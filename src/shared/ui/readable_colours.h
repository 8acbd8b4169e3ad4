// Text that stays readable on a background the program chooses: the desktop theme's text colour
// is made for the theme's own background (light text on a dark theme), not for ours.
#pragma once

#include <QColor>
#include <QPalette>

namespace dravik {

// Black on a light background, white on a dark one.
QColor readable_text_on(const QColor& back);

// Sets `role` (Window, Base or Button) to `back` and the text role that goes with it to a readable colour.
void set_background_role(QPalette& palette, QPalette::ColorRole role, const QColor& back);

}  // namespace dravik
