/*
 * Converts the colour value to its HTML code once, so the button's style sheet and its "swatch"
 * property always agree.
 */
#include "shared/ui/colour_swatch.h"

#include <QPushButton>

#include "shared/colour_codes.h"

namespace dravik {

void paint_colour_swatch(QPushButton& button, colour_value colour) {
    const QString code = QString::fromStdString(color_to_html_code(colour));
    button.setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #808080; }").arg(code));
    button.setProperty("swatch", code);
}

}  // namespace dravik
