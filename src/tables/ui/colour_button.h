// The face of a colour field's button in the table dialogs: it shows the colour of its field.
#pragma once

#include "platform/colour_value.h"

class QPushButton;

namespace dravik {

// Paints the button in `colour` and keeps the code it shows in its "swatch" property, for
// whoever reads the face back.
void paint_colour_button(QPushButton& button, colour_value colour);

}  // namespace dravik
