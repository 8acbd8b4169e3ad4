#include "shell/ui/back_colour.h"

#include <QPalette>
#include <QWidget>

#include "platform/ui/qt_colour.h"

namespace dravik {

void set_back_colour(QWidget& control, colour_value colour) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::Window, to_qcolor(colour));
    palette.setColor(QPalette::Button, to_qcolor(colour));
    control.setPalette(palette);
    control.setAutoFillBackground(true);
}

}  // namespace dravik
