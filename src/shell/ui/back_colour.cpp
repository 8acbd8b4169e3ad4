/*
 * Changes a copy of the control's palette and sets it back, then turns on background filling.
 */
#include "shell/ui/back_colour.h"

#include <QPalette>
#include <QWidget>

#include "platform/ui/qt_colour.h"
#include "shared/ui/readable_colours.h"

namespace dravik {

void set_back_colour(QWidget& control, colour_value colour) {
    QPalette palette = control.palette();
    set_background_role(palette, QPalette::Window, to_qcolor(colour));
    set_background_role(palette, QPalette::Button, to_qcolor(colour));
    control.setPalette(palette);
    // Without this a plain child widget lets its parent's background show through.
    control.setAutoFillBackground(true);
}

}  // namespace dravik
