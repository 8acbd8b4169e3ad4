#include "shared/element_content.h"

#include "shared/character_references.h"

namespace dravik {

std::string decode_element_content(std::string_view text) {
    return decode_character_references(text, reference_place::element_content);
}

std::string escape_element_content(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size() + text.size() / 8);
    append_element_content(escaped, text);
    return escaped;
}

// Runs between the characters to escape are copied whole; the scan is a plain byte loop, as a
// search for any of three characters asks the library for one search per byte of the text.
void append_element_content(std::string& out, std::string_view text) {
    std::size_t run = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c != '<' && c != '>' && c != '&') continue;
        out.append(text.data() + run, at - run);
        out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : "&amp;";
        run = at + 1;
    }
    out.append(text.data() + run, text.size() - run);
}

}  // namespace dravik
