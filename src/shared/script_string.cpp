/*
 * Copies the text byte by byte, adding backslashes where the string or the page around it would
 * otherwise be cut short.
 */
#include "shared/script_string.h"

namespace dravik {

std::string escape_script_string(std::string_view text, char quote) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\r') {
            out += "\\r";
            continue;
        }
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        if (c == '\\' || c == quote) out += '\\';
        out += c;
        const std::string_view rest = text.substr(at + 1);
        // The "<" is already copied, so the backslash lands behind it and the next pass adds the
        // "/" or "!".
        if (c == '<' && (rest.starts_with('/') || rest.starts_with("!--"))) out += '\\';
    }
    return out;
}

}  // namespace dravik
