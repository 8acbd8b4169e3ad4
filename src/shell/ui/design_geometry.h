// Placing controls at their designed places: twips to pixels, and the main window's surface,
// which starts below the menu row.
#pragma once

#include <QRect>

#include "shell/screen_scaling.h"

namespace dravik {

// The menu row takes the window's top 375 twips; the controls below it stand on the surface.
inline constexpr float menu_row_height = 375;

// A rectangle inside a container, as designed.
QRect to_pixels(const twips_rect& r);

// A control of the main window itself: its designed place on the surface below the menu row.
QRect on_surface(const twips_rect& r);

}  // namespace dravik
