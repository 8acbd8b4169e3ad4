#include "platform/ui/qt_colour.h"

#include <QPalette>
#include <QWidget>

namespace dravik {

void set_back_colour(QWidget& widget, colour_value v) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, to_qcolor(v));
    palette.setColor(QPalette::Button, to_qcolor(v));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

}  // namespace dravik
