// Showing a chosen colour on the face of the button that chose it.
#pragma once

#include "platform/colour_value.h"

class QPushButton;

namespace dravik {

// The button's face takes the colour; its "swatch" property holds the colour's HTML code.
void paint_colour_swatch(QPushButton& button, colour_value colour);

}  // namespace dravik
