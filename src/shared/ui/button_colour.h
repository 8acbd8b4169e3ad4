// A colour button that shows its colour as its face, as the colour fields of the dialogs do.
#pragma once

class QColor;
class QPushButton;

namespace dravik {

// The face painted in `colour`; the button's "swatch" property holds it as "#RRGGBB".
void paint_button_colour(QPushButton& button, const QColor& colour);

}  // namespace dravik
