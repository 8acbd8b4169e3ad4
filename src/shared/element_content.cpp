#include "shared/element_content.h"

namespace dravik {
namespace {

bool is_ascii_alnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_hex_digit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The length of the character reference that starts at `at` (an "&"), or 0 when none does.
std::size_t reference_length(std::string_view text, std::size_t at) {
    std::size_t i = at + 1;
    if (i < text.size() && text[i] == '#') {
        ++i;
        const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
        if (hex) ++i;
        const std::size_t digits = i;
        while (i < text.size() && (hex ? is_hex_digit(text[i]) : (text[i] >= '0' && text[i] <= '9'))) ++i;
        if (i == digits) return 0;
    } else {
        const std::size_t letters = i;
        if (i >= text.size() || !((text[i] >= 'a' && text[i] <= 'z') || (text[i] >= 'A' && text[i] <= 'Z')))
            return 0;
        while (i < text.size() && is_ascii_alnum(text[i])) ++i;
        if (i == letters) return 0;
    }
    return i < text.size() && text[i] == ';' ? i + 1 - at : 0;
}

}  // namespace

std::string escape_element_content(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<') {
            escaped += "&lt;";
        } else if (c == '>') {
            escaped += "&gt;";
        } else if (c == '&') {
            const std::size_t kept = reference_length(text, i);
            if (kept == 0) {
                escaped += "&amp;";
            } else {
                escaped.append(text.substr(i, kept));
                i += kept - 1;
            }
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace dravik
