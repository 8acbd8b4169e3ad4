// Giving a control a back colour of the system's kind.
#pragma once

#include "platform/colour_value.h"

class QWidget;

namespace dravik {

// The control paints its own background in `colour` (window and button roles).
void set_back_colour(QWidget& control, colour_value colour);

}  // namespace dravik
