// Colours as the system stores them (red + 256 × green + 65536 × blue) on Qt's side.
#pragma once

#include <QColor>

#include "platform/prompts.h"

class QWidget;

namespace dravik {

inline QColor to_qcolor(colour_value v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

inline colour_value from_qcolor(const QColor& c) {
    return static_cast<colour_value>(c.red()) | static_cast<colour_value>(c.green()) << 8 |
           static_cast<colour_value>(c.blue()) << 16;
}

// Gives `widget` the background colour `v` (window and button roles).
void set_back_colour(QWidget& widget, colour_value v);

}  // namespace dravik
