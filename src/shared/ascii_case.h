// Letter case of ASCII letters only: markup names, colour names and hexadecimal digits are
// ASCII, and the bytes of other characters must pass through untouched. A match found without
// regard to case is therefore at the same byte offset as in any lower-cased copy of the text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dravik {

constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr bool is_ascii_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

inline std::string to_ascii_lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ascii_lower(c);
    return out;
}

inline std::string to_ascii_upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ascii_upper(c);
    return out;
}

// Equality of two byte texts without regard to ASCII case (tag and attribute names are ASCII).
bool equals_ignoring_case(std::string_view a, std::string_view b);
// True when `text` holds `prefix` at `at`, compared without regard to ASCII case.
bool ascii_istarts_at(std::string_view text, std::size_t at, std::string_view prefix);
// The offset of the first occurrence of `needle` at or after `from`, or npos.
std::size_t ascii_ifind(std::string_view text, std::string_view needle, std::size_t from = 0);
// The offset of the last occurrence of `needle` that begins before `before`, or npos.
std::size_t ascii_irfind(std::string_view text, std::string_view needle, std::size_t before);

}  // namespace dravik
