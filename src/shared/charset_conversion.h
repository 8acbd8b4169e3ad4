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
// A file that is no page (`content`) is written with its own stand-ins all through.
encoded_text encode_charset(std::string_view text, const std::string& charset,
                            file_content content = file_content::page);
// The same for a part of a page that starts `offset` bytes into the text `write` was made for.
encoded_text encode_charset(std::string_view text, const std::string& charset, unencodable_writer& write,
                            std::size_t offset);

// Bytes a page holds that the encoder would write otherwise, written back as they were read:
// - a character the encoder cannot write at all (a private-use one of Shift_JIS's user-defined
//   area, a Hong Kong character of Big5), in the first form the page gives it, wherever it stands;
// - a `line` (its text with its line end) holding a character in a form of its own (Shift_JIS's
//   IBM rows, Big5's Hong Kong forms of common characters, gb18030's one-byte euro sign), or read
//   from a charset that shifts where its writer would not. The page's lines of that text are
//   listed in its order, each in its form, the encoder's too: an untouched line is written back
//   as it was, an edited one, and typed text, in the encoder's form.
struct original_form {
    std::string character;  // UTF-8
    std::string bytes;
    bool line = false;
    // For a line of ISO-2022-JP: the character sets (iso_2022_jp_decoder::set) its bytes start
    // and end in.
    int starts_in = 0;
    int ends_in = 0;
    std::size_t line_number = 0;  // of a line, counted from 0 in the page
    bool operator==(const original_form&) const = default;
};

// Where the bytes of a `line` form in a stateless charset browsers know stand for its text's first
// `prefix` bytes and for its last `suffix` bytes: the ends of those byte runs, so that a line edited
// between them keeps the forms around the edit. Nothing when a cut falls inside a character's bytes
// or the charset is another.
struct line_form_cuts {
    std::size_t prefix_end = 0;
    std::size_t suffix_start = 0;
};
std::optional<line_form_cuts> cut_line_form(const original_form& line, const std::string& charset, std::size_t prefix,
                                            std::size_t suffix);

struct charset_keeping {
    std::string text;
    std::size_t kept = 0;        // bytes that are no character of the charset, kept as they were
    std::size_t first_kept = 0;  // the offset in the bytes of the first
    std::vector<original_form> original_forms;
};

// The bytes as UTF-8 where a few of them are no valid character of `charset`: the bytes the
// browsers' decoder reads as one bad character are kept together (see kept_bytes.h), and what
// would be written back otherwise keeps its own bytes (see original_form). A charset that shifts
// between character sets (`by_lines`) is written a line at a time: ISO-2022-JP is read as one
// stream as browsers read it, UTF-7 line by line, a line it cannot read kept whole.
// Nothing when the charset is unknown.
std::optional<charset_keeping> decode_charset_keeping(std::string_view bytes, const std::string& charset,
                                                      bool by_lines);

}  // namespace dravik
