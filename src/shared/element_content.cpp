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

namespace {

// What each character is written as: a reference for the three that need one, else nothing.
constexpr std::string_view reference_for(char c) {
    return c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string_view();
}

}  // namespace

// Runs between the characters to escape are copied whole; the scan is a plain byte loop, as a
// search for any of three characters asks the library for one search per byte of the text.
void append_element_content(std::string& out, std::string_view text) {
    std::size_t run = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::string_view reference = reference_for(text[at]);
        if (reference.empty()) continue;
        out.append(text.data() + run, at - run);
        out += reference;
        run = at + 1;
    }
    out.append(text.data() + run, text.size() - run);
}

std::size_t escaped_element_content_size(std::string_view text) {
    std::size_t size = text.size();
    for (const char c : text)
        if (const std::string_view reference = reference_for(c); !reference.empty()) size += reference.size() - 1;
    return size;
}

}  // namespace dravik
