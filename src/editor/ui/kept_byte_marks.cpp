/*
 * Gives each byte value from 0 to 255 a visible mark in a Scintilla control, so that the character
 * standing for a kept byte shows as its hexadecimal value.
 */
#include "editor/ui/kept_byte_marks.h"

#include <Qsci/qsciscintillabase.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "shared/kept_bytes.h"

namespace dravik {

void mark_kept_bytes(QsciScintillaBase& control) {
    for (unsigned byte = 0; byte < 256; ++byte) {
        std::string character;
        append_kept_byte(character, static_cast<unsigned char>(byte));
        char shown[8];
        // Byte 10 gives "x0A".
        std::snprintf(shown, sizeof shown, "x%02X", byte);
        control.SendScintilla(QsciScintillaBase::SCI_SETREPRESENTATION, reinterpret_cast<std::uintptr_t>(character.c_str()),
                              shown);
    }
}

}  // namespace dravik
