/*
 * Decodes the bytes, then swaps unwanted characters in place, one UTF-16 unit for one, so the
 * decoded length stays the same.
 */
#include "platform/shown_file_name.h"

#include "platform/qt_text.h"

namespace dravik {

QString shown_file_name(std::string_view bytes) {
    QString shown = qt_text(bytes);
    for (QChar& c : shown) {
        const char16_t unit = c.unicode();
        // A line feed, 0x0A, becomes 0x240A.
        if (unit < 0x20)
            c = QChar(char16_t(0x2400 + unit));
        else if (unit == 0x7F)
            c = QChar(char16_t(0x2421));
        else if ((unit >= 0x202A && unit <= 0x202E) || (unit >= 0x2066 && unit <= 0x2069))
            c = QChar::ReplacementCharacter;
    }
    return shown;
}

}  // namespace dravik
