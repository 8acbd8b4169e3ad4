/*
 * Writes the colour as upper-case "#RRGGBB", without its alpha, into both the button's style sheet
 * and its "swatch" property.
 */
#include "shared/ui/button_colour.h"

#include <QColor>
#include <QPushButton>

namespace dravik {

void paint_button_colour(QPushButton& button, const QColor& colour) {
    const QString code = colour.name().toUpper();
    button.setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #808080; }").arg(code));
    button.setProperty("swatch", code);
}

}  // namespace dravik
