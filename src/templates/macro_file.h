// The macro file (.dvkm): each step as its three marked sections, CR LF lines. A pasted text
// without line breaks is written unchanged on its line; one holding a CR or LF goes under its own
// marker on one line, its breaks and backslashes escaped, so each comes back as it was. Files that
// wrote such a text across several lines still load, as those lines joined by CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "templates/macro_recorder.h"

namespace dravik {

inline constexpr std::string_view macro_command_name_marker = "###QRX_MACRO###COMMAND_NAME";
inline constexpr std::string_view macro_pasted_string_marker = "###QRX_MACRO###PASTED_STRING";
inline constexpr std::string_view macro_escaped_string_marker = "###QRX_MACRO###PASTED_STRING_ESCAPED";
inline constexpr std::string_view macro_selstart_change_marker = "###QRX_MACRO###SELSTART_CHANGE";

// The file's bytes; an empty macro gives none. A recorded caret change is written " 12 " or
// "-3 ", one read from a file as it was read.
std::string macro_file_text(const macro_steps& steps);

// The steps of a file's bytes. Lines outside the marked sections are skipped; a step that lacks
// its caret-change marker or the line after it is dropped, so the lists keep one length. Text
// that is not valid UTF-8 is read as Windows-1252.
macro_steps read_macro_file_text(std::string_view bytes);

}  // namespace dravik
