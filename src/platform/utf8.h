// Stepping over UTF-8 sequences in byte text without splitting one; invalid bytes count as one character each.
#pragma once

#include <cstddef>
#include <string_view>

namespace dravik {

// Byte length of the sequence that starts at `pos` (1 for an invalid or truncated one; 0 at the end).
std::size_t utf8_sequence_length(std::string_view text, std::size_t pos);
// Offset just after the character at `pos`.
inline std::size_t utf8_next(std::string_view text, std::size_t pos) {
    std::size_t n = utf8_sequence_length(text, pos);
    return pos + (n == 0 ? 1 : n);
}
// Offset of the character that ends at `pos` (0 stays 0).
std::size_t utf8_previous(std::string_view text, std::size_t pos);
// Number of characters in text[0, end).
std::size_t utf8_count(std::string_view text, std::size_t end);
bool utf8_valid(std::string_view text);

}  // namespace dravik
