/*
 * Chooses black or white text from a background's weighted brightness and writes both colours into
 * a palette together.
 */
#include "shared/ui/readable_colours.h"

namespace dravik {

QColor readable_text_on(const QColor& back) {
    // The eye's weights of the three primaries.
    const double luminance = 0.299 * back.redF() + 0.587 * back.greenF() + 0.114 * back.blueF();
    // Pure green gives 0.587 and gets black text; pure red gives 0.299 and gets white, as does
    // exactly 0.5.
    return luminance > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
}

void set_background_role(QPalette& palette, QPalette::ColorRole role, const QColor& back) {
    palette.setColor(role, back);
    switch (role) {
        case QPalette::Window: palette.setColor(QPalette::WindowText, readable_text_on(back)); break;
        case QPalette::Base: palette.setColor(QPalette::Text, readable_text_on(back)); break;
        case QPalette::Button: palette.setColor(QPalette::ButtonText, readable_text_on(back)); break;
        default: break;
    }
}

}  // namespace dravik
