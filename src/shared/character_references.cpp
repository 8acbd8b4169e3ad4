/*
 * Replaces the character references of HTML in a text by the characters they stand for, as UTF-8,
 * and copies everything else unchanged. The main loop goes from "&" to "&", appends the plain text
 * in between and tries a numeric or a named reference. Either way it ends up with the number of
 * bytes used, where 0 means that the "&" stands for itself. Decoded output is not scanned again,
 * so "&amp;lt;" gives "&lt;" and not "<".
 */
#include "shared/character_references.h"

#include <algorithm>
#include <cstdint>

#include "shared/named_references.h"
#include "shared/windows_1252.h"

namespace dravik {
namespace {

// Counts the closing semicolon, which is part of a name in the table; a longer entry would not be
// found.
constexpr std::size_t longest_reference_name = 32;
constexpr char32_t replacement_character = 0xFFFD;

bool is_reference_alnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_reference_digit(char c, bool hex) {
    return (c >= '0' && c <= '9') || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
}

// Encodes one code point in one to four bytes of UTF-8: 0x20AC becomes E2 82 AC. It checks no
// range itself; the numeric decoder replaces surrogates and values above 0x10FFFF beforehand.
void append_code_point(std::string& out, char32_t c) {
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

// The numeric reference starting at `at` ("&#"): its length, 0 when no digit follows. The
// characters it stands for are appended to `out`.
std::size_t decode_numeric_reference(std::string_view text, std::size_t at, std::string& out) {
    std::size_t i = at + 2;
    const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
    if (hex) ++i;
    const std::size_t digits = i;
    std::uint32_t value = 0;
    bool too_large = false;
    for (; i < text.size() && is_reference_digit(text[i], hex); ++i) {
        const char c = text[i];
        // Setting bit 0x20 makes a letter lower case, so "F" and "f" both give 15.
        const std::uint32_t digit = c <= '9' ? static_cast<std::uint32_t>(c - '0') : static_cast<std::uint32_t>((c | 0x20) - 'a' + 10);
        // Adding stops once the value is too large, so it cannot wrap round to a valid one, while
        // the loop still consumes the remaining digits.
        if (!too_large) value = value * (hex ? 16 : 10) + digit;
        if (value > 0x10FFFF) too_large = true;
    }
    // For "&#;" or "&#x" nothing has been appended yet, and the caller keeps the "&" as text.
    if (i == digits) return 0;
    if (i < text.size() && text[i] == ';') ++i;
    // Zero, surrogates and values past the Unicode range become U+FFFD. Values from 0x80 to 0x9F
    // are read as Windows-1252 bytes, so "&#150;" gives an en dash instead of a control character.
    if (too_large || value == 0 || (value >= 0xD800 && value <= 0xDFFF))
        append_code_point(out, replacement_character);
    else if (value >= 0x80 && value <= 0x9F)
        out += decode_windows_1252(std::string(1, static_cast<char>(value)));
    else
        append_code_point(out, value);
    return i - at;
}

// The longest named reference that the text after `at` ("&") begins with, or nothing.
const named_reference* longest_named_reference(std::string_view text, std::size_t at) {
    const std::span<const named_reference> table = named_references();
    const std::string_view rest = text.substr(at + 1, longest_reference_name);
    // Longest first, so "&notin;" is not taken for "&not" followed by "in;". Starting from fewer
    // than two bytes, the loop does not run at all.
    for (std::size_t length = rest.size(); length >= 2; --length) {
        const std::string_view name = rest.substr(0, length);
        // The binary search needs the table sorted by name in byte order.
        const auto found = std::lower_bound(table.begin(), table.end(), name,
                                            [](const named_reference& r, std::string_view n) { return r.name < n; });
        if (found != table.end() && found->name == name) return &*found;
    }
    return nullptr;
}

}  // namespace

std::string decode_character_references(std::string_view text, reference_place place) {
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', at)) {
        out.append(text.substr(copied, at - copied));
        std::size_t length = 0;
        if (at + 1 < text.size() && text[at + 1] == '#') {
            length = decode_numeric_reference(text, at, out);
        } else if (const named_reference* named = longest_named_reference(text, at)) {
            const std::size_t end = at + 1 + named->name.size();
            const bool old_name_in_a_value = place == reference_place::attribute_value && !named->name.ends_with(';') &&
                                             end < text.size() && (is_reference_alnum(text[end]) || text[end] == '=');
            if (!old_name_in_a_value) {
                out += named->text;
                length = end - at;
            }
        }
        if (length == 0) {
            out += '&';
            length = 1;
        }
        // Moves past the whole reference, or past a lone "&", so the next search cannot find the
        // same one again.
        at += length;
        copied = at;
    }
    // The rest after the last reference, or the whole text when it holds no "&".
    out.append(text.substr(copied));
    return out;
}

}  // namespace dravik
