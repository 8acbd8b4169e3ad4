#include "platform/ui/qt_colour.h"

#include <array>

#include <QGuiApplication>
#include <QPalette>

namespace dravik {

namespace {

// The desktop colour numbers, in order, and the palette role closest to each.
constexpr std::array<QPalette::ColorRole, 25> system_colour_roles = {
    QPalette::Button,          // scroll bar
    QPalette::Dark,            // desktop
    QPalette::Highlight,       // active caption
    QPalette::Mid,             // inactive caption
    QPalette::Window,          // menu
    QPalette::Base,            // window
    QPalette::Shadow,          // window frame
    QPalette::WindowText,      // menu text
    QPalette::Text,            // window text
    QPalette::HighlightedText, // caption text
    QPalette::Window,          // active border
    QPalette::Window,          // inactive border
    QPalette::Dark,            // application workspace
    QPalette::Highlight,       // highlight
    QPalette::HighlightedText, // highlighted text
    QPalette::Button,          // button face
    QPalette::Mid,             // button shadow
    QPalette::PlaceholderText, // grey text
    QPalette::ButtonText,      // button text
    QPalette::WindowText,      // inactive caption text
    QPalette::Light,           // button highlight
    QPalette::Shadow,          // 3-D dark shadow
    QPalette::Midlight,        // 3-D light
    QPalette::ToolTipText,     // tooltip text
    QPalette::ToolTipBase,     // tooltip background
};

}  // namespace

QColor to_qcolor(colour_value value) {
    if (value & system_colour_flag) {
        colour_value index = value & 0xFF;
        QPalette::ColorRole role = index < system_colour_roles.size() ? system_colour_roles[index] : QPalette::Window;
        return QGuiApplication::palette().color(QPalette::Active, role);
    }
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

colour_value to_colour_value(const QColor& colour) {
    return static_cast<colour_value>(colour.red()) | (static_cast<colour_value>(colour.green()) << 8) |
           (static_cast<colour_value>(colour.blue()) << 16);
}

}  // namespace dravik
