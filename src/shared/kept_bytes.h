// Bytes a page holds that are no character of its encoding, carried through the editor's UTF-8
// text as characters of their own so they can be shown marked and written back as they were.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "shared/encoded_text.h"

namespace dravik {

// Each kept byte is the private-use character U+10FE00 plus the byte: four UTF-8 bytes that start
// F4 8F and never occur in a page's ordinary text.
inline constexpr char32_t first_kept_byte_character = 0x10FE00;
inline constexpr std::size_t kept_byte_length = 4;

void append_kept_byte(std::string& text, unsigned char byte);
// The byte kept by the character at `offset`, or nothing when another character is there.
std::optional<unsigned char> kept_byte_at(std::string_view text, std::size_t offset);
// How many kept bytes the text holds.
std::size_t count_kept_bytes(std::string_view text);

struct utf8_keeping {
    std::string text;
    std::size_t kept = 0;                  // bytes kept, each as its own character
    std::size_t first_kept = 0;            // the offset in the bytes of the first
};
// The bytes as UTF-8 text where each byte that starts no valid sequence (and each byte of a
// character that is itself one of the kept-byte characters) is kept.
utf8_keeping utf8_keeping_bytes(std::string_view bytes);

// The text with each kept byte written as itself: the bytes it was read from.
std::string with_kept_bytes_restored(std::string_view text);

// Text about to take the place of `removed` in a page, with each kept-byte character that the
// page did not hold there made the character its byte stands for (its Windows-1252 character,
// or U+FFFD for a byte that stands for no printable one, an ASCII byte among them): a kept byte
// copied from another page or typed in its private-use form would otherwise be written as a raw
// byte, even markup. A byte value passes as long as the removed text held as many of it, which
// keeps a page's own bytes through a command that rewrites the text around them; every insertion
// that replaces nothing passes none. Nothing when the text can go in as it is. Costs a look at
// the inserted bytes, and at the removed ones only when a kept-byte character comes in.
std::optional<std::string> kept_bytes_of_elsewhere_as_characters(std::string_view removed, std::string_view inserted);

}  // namespace dravik

namespace dravik {

// UTF-16 bytes (little- or big-endian, no mark) as UTF-8 text where each unit that is no
// character (a surrogate without its partner) and an odd last byte are kept, each byte on its own.
utf8_keeping utf16_keeping_bytes(std::string_view bytes, bool big_endian);

// UTF-8 text as UTF-16 bytes, each kept byte as itself; fails at a byte that is no UTF-8.
encoded_text encode_utf16_keeping(std::string_view text, bool big_endian);

}  // namespace dravik
