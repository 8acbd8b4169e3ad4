// Which encoding a page's bytes are written in, and turning them into the editor's UTF-8 and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/encoded_text.h"
#include "shared/line_ends.h"

namespace dravik {

struct page_encoding {
    enum class form { utf8, utf16le, utf16be, windows_1252, charset };
    form kind = form::utf8;
    bool byte_order_mark = false;  // the file starts with one, and keeps it
    std::string charset;           // for `form::charset`, the name the page declares, upper-cased
    line_end_style line_ends = line_end_style::crlf;  // the file's, given back when it is written (see page_files.h)
    bool operator==(const page_encoding&) const = default;
};

// What the user is shown: "UTF-8", "UTF-8 with byte-order mark", "UTF-16 LE", "UTF-16 BE",
// "Windows-1252" or the charset's name.
std::string encoding_name(const page_encoding& encoding);

// The charset a page declares in its first 1,024 bytes, by a meta element's charset attribute or
// the charset parameter of its Content-Type, lower-cased; nothing when it declares none.
std::optional<std::string> declared_charset(std::string_view bytes);

struct decoded_page {
    std::string text;  // valid UTF-8
    page_encoding encoding;
};

// Reads the page in the encoding its bytes show: a byte-order mark, else UTF-8 when they are
// valid UTF-8, else the charset the page declares if the converter knows it, else Windows-1252.
// An encoding whose text would not encode back to the very same bytes gives way to
// Windows-1252, so every page saves unchanged until it is edited. A UTF-8 page keeps the bytes'
// own storage.
decoded_page decode_page(std::string&& bytes);

// The text written in `encoding`, the byte-order mark included; a character the encoding cannot
// hold becomes a numeric character reference. Fails at a character that cannot be written at all.
encoded_text encode_page(std::string_view text, const page_encoding& encoding);

}  // namespace dravik
