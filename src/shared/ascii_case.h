// Searching markup without regard to case. Only ASCII letters fold, so a match found in the
// text is at the same byte offset as in any lower-cased copy of it.
#pragma once

#include <cstddef>
#include <string_view>

namespace dravik {

constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// True when `text` holds `prefix` at `at`, compared without regard to ASCII case.
bool ascii_istarts_at(std::string_view text, std::size_t at, std::string_view prefix);
// The offset of the first occurrence of `needle` at or after `from`, or npos.
std::size_t ascii_ifind(std::string_view text, std::string_view needle, std::size_t from = 0);
// The offset of the last occurrence of `needle` that begins before `before`, or npos.
std::size_t ascii_irfind(std::string_view text, std::string_view needle, std::size_t before);

}  // namespace dravik
