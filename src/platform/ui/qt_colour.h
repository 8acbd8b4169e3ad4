// Between the system's colour values and Qt's colours. A value with the top bit set names a colour
// of the desktop's palette by its number (15 is the button face); Qt's application palette stands
// in for the desktop's.
#pragma once

#include <QColor>

#include "platform/colour_value.h"

namespace dravik {

inline constexpr colour_value system_colour_flag = 0x80000000;
inline constexpr colour_value button_face_colour = system_colour_flag | 15;

QColor to_qcolor(colour_value value);
// The plain value of a colour (never a palette reference).
colour_value to_colour_value(const QColor& colour);

}  // namespace dravik
