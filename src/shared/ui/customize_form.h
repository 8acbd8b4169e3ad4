// The common look every dialog and the main window take when they are built: the main window's
// icon, the configured dialog background, the font substitution and visible buttons.
#pragma once

#include <QIcon>

#include "platform/colour_value.h"

class QWidget;

namespace dravik {

// What the look is made of; the editor preferences set the background colour.
struct dialog_look {
    QIcon main_window_icon;
    colour_value dialog_back_color = 0;
};

// The form takes the dialog background, and so do its labels, frames, check boxes, option buttons,
// picture boxes and tab controls that paint a background of their own, unless that background is
// the button face; every other control keeps its colours, and the line-number gutter ("piclines")
// keeps the gutter colour. A tab control's pages and tabs take the dialog colour too. Every push button is made visible: a dialog that keeps a designed-hidden
// button hidden hides it again afterwards. Every text box is guarded (shared/ui/text_box_guard.h).
void customize_form(QWidget& form, const dialog_look& look);

}  // namespace dravik
