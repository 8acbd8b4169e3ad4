// Converting between UTF-8 and the charsets the C library's converter knows (iconv).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <vector>

#include "shared/encoded_text.h"
#include "shared/unencodable_characters.h"

namespace dravik {

// Whether the converter knows `charset` both ways.
bool is_known_charset(const std::string& charset);

// The bytes as UTF-8; nothing when the charset is unknown or the bytes are not valid in it.
std::optional<std::string> decode_charset(std::string_view bytes, const std::string& charset);

// UTF-8 text in `charset`, with a numeric character reference (a CSS or script escape in a style or
// script element) for each character the charset lacks. Fails at a byte that is no valid UTF-8 or
// a character whose stand-in cannot be written either; with `failed_at` at the text's end when the
// charset is unknown.
encoded_text encode_charset(std::string_view text, const std::string& charset);
// The same for a part of a page that starts `offset` bytes into the text `write` was made for.
encoded_text encode_charset(std::string_view text, const std::string& charset, unencodable_writer& write,
                            std::size_t offset);

// A character the charset reads from bytes it would not write for it (such as an IBM extension
// of Shift_JIS that the converter writes in its NEC-selected form), written back as it was read.
struct original_form {
    std::string character;  // UTF-8
    std::string bytes;
    bool operator==(const original_form&) const = default;
};

struct charset_keeping {
    std::string text;
    std::size_t kept = 0;        // bytes that are no character of the charset, kept as they were
    std::size_t first_kept = 0;  // the offset in the bytes of the first
    std::vector<original_form> original_forms;
};

// The bytes as UTF-8 where a few of them are no valid character of `charset`: each such byte
// is kept (see kept_bytes.h), and each character that would be written back otherwise keeps its
// own bytes. A charset that shifts between character sets (`by_lines`) is read line by line,
// each line written in it starting and ending in ASCII, and a line it cannot read is kept whole.
// Nothing when the charset is unknown.
std::optional<charset_keeping> decode_charset_keeping(std::string_view bytes, const std::string& charset,
                                                      bool by_lines);

}  // namespace dravik
