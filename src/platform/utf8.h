// Stepping over UTF-8 sequences in byte text without splitting one; invalid bytes count as one character each.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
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
// The first byte of the character that holds byte `pos`; text.size() from the end on.
std::size_t utf8_character_start(std::string_view text, std::size_t pos);
// Number of characters in text[0, end).
std::size_t utf8_count(std::string_view text, std::size_t end);
bool utf8_valid(std::string_view text);
// The offset of the first byte that starts no valid sequence; text.size() when there is none.
std::size_t utf8_invalid_offset(std::string_view text);
// The number of ASCII bytes from `from` on (`from` <= text.size()), checked eight at a time, so
// long runs of markup are skipped at memory speed.
std::size_t ascii_run_length(std::string_view text, std::size_t from);

// The code point of the valid sequence at `pos`; nothing for an invalid byte or at the end.
std::optional<char32_t> utf8_decode(std::string_view text, std::size_t pos);
// Appends the UTF-8 form of a code point (U+0000 to U+10FFFF, no surrogates).
void utf8_append(std::string& out, char32_t code_point);

// Calls `put` with the UTF-16 code units of a code point: one below U+10000, else its surrogate pair.
template <typename Put>
void for_each_utf16_unit(char32_t code_point, Put&& put) {
    if (code_point < 0x10000) {
        put(code_point);
        return;
    }
    put(0xD800 + ((code_point - 0x10000) >> 10));
    put(0xDC00 + ((code_point - 0x10000) & 0x3FF));
}

// Bytes in Windows-1252 as UTF-8 (the five bytes that code page leaves unassigned keep their
// own code points, as browsers read them).
std::string utf8_from_windows_1252(std::string_view bytes);
// Valid UTF-8 as it stands; anything else read as Windows-1252.
std::string utf8_or_windows_1252(std::string_view bytes);

}  // namespace dravik
