#include "shared/element_content.h"

#include <cstdint>
#include <optional>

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

// The character a numeric reference's digits name, or nothing for no character (zero, a surrogate,
// beyond U+10FFFF).
std::optional<char32_t> numeric_reference(std::string_view digits) {
    const bool hex = !digits.empty() && (digits.front() == 'x' || digits.front() == 'X');
    if (hex) digits.remove_prefix(1);
    std::uint32_t value = 0;
    for (const char c : digits) {
        const std::uint32_t digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
        value = value * (hex ? 16 : 10) + digit;
        if (value > 0x10FFFF) return std::nullopt;
    }
    if (value == 0 || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    return value;
}

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The character the reference `ref` ("&...;") stands for, when it is one this program writes.
std::optional<char32_t> decoded_reference(std::string_view ref) {
    const std::string_view name = ref.substr(1, ref.size() - 2);
    if (name == "amp") return U'&';
    if (name == "lt") return U'<';
    if (name == "gt") return U'>';
    if (name == "quot") return U'"';
    if (name.front() == '#') return numeric_reference(name.substr(1));
    return std::nullopt;
}

}  // namespace

std::string decode_element_content(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t length = text[i] == '&' ? reference_length(text, i) : 0;
        const std::optional<char32_t> c = length ? decoded_reference(text.substr(i, length)) : std::nullopt;
        if (!c) {
            decoded += text[i];
            continue;
        }
        append_utf8(decoded, *c);
        i += length - 1;
    }
    return decoded;
}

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
