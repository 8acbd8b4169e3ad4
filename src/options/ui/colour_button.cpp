#include "options/ui/colour_button.h"

#include "platform/ui/qt_colour.h"

namespace dravik {

colour_button::colour_button(const char* name, QWidget* parent) : QPushButton(parent) {
    setObjectName(QString::fromUtf8(name));
    set_colour(0);
}

void colour_button::set_colour(colour_value colour) {
    colour_ = colour;
    // A style sheet, since the platform style may paint a push button's face over its palette.
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid gray; }")
                      .arg(to_qcolor(colour).name()));
}

}  // namespace dravik
