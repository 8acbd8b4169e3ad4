#include "shared/element_content.h"

#include "shared/character_references.h"

namespace dravik {

std::string decode_element_content(std::string_view text) {
    return decode_character_references(text, reference_place::element_content);
}

std::string escape_element_content(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else if (c == '&')
            escaped += "&amp;";
        else
            escaped += c;
    }
    return escaped;
}

}  // namespace dravik
