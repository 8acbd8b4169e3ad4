/*
 * Writes plain text as the inside of a double-quoted attribute value, and reads such a value back
 * through the shared reference decoder.
 */
#include "shared/attribute_escape.h"

#include "shared/character_references.h"

namespace dravik {

std::string escape_attribute_value(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    // Each input byte is looked at once, so the "&" of an added "&quot;" is not escaped again.
    for (const char c : text) {
        if (c == '"')
            escaped += "&quot;";
        else if (c == '&')
            escaped += "&amp;";
        else
            escaped += c;
    }
    return escaped;
}

std::string decode_attribute_value(std::string_view value) {
    return decode_character_references(value, reference_place::attribute_value);
}

}  // namespace dravik
