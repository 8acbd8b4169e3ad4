// Which encoding a page's bytes are written in, and turning them into the editor's UTF-8 and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/charset_conversion.h"
#include "shared/encoded_text.h"
#include "shared/file_content.h"
#include "shared/line_ends.h"

namespace dravik {

struct page_encoding {
    enum class form { utf8, utf16le, utf16be, windows_1252, charset };
    form kind = form::utf8;
    bool byte_order_mark = false;  // the file starts with one, and keeps it
    std::string charset;           // for `form::charset`, the name the page declares, upper-cased
    line_end_style line_ends = line_end_style::crlf;  // the file's, given back when it is written (see page_files.h)
    // Bytes of the file that are no character of its encoding are held as kept-byte characters
    // (kept_bytes.h), written back as those bytes.
    bool kept_bytes = false;
    // Characters of a charset page written back in the form the file gave them.
    std::vector<original_form> original_forms;
    // What the file holds: where it declares its charset, and how a character the charset lacks
    // is written (a script's escape all through a script).
    file_content content = file_content::page;
    bool operator==(const page_encoding&) const = default;
};

// The charset's name as a page or a server declares it: "utf-8", "utf-16le", "windows-1252",
// "shift_jis": what a copy written in `encoding` is to be read as.
std::string written_charset(const page_encoding& encoding);

// What the user is shown: "UTF-8", "UTF-8 with byte-order mark", "UTF-16 LE", "UTF-16 BE",
// "Windows-1252", the charset's name, or "replacement (no text in browsers)".
std::string encoding_name(const page_encoding& encoding);

// The encoding's name for File Information, with the bytes the text keeps as they were:
// "UTF-8, 3 bytes kept as they were".
std::string encoding_description(const page_encoding& encoding, std::string_view text);

struct decoded_page {
    std::string text;  // valid UTF-8
    page_encoding encoding;
    std::size_t kept = 0;             // bytes kept as they were, no character of the encoding
    std::size_t first_kept_line = 0;  // the line of the first, counted from 1
    // The charset the page declares when its bytes are not in it but are valid UTF-8, and so are
    // held as UTF-8; "" otherwise.
    std::string declared_otherwise;
};

// Reads the page in the encoding it is written in:
// - a byte-order mark, else the charset its server sent, else UTF-16 when its first characters
//   are ASCII with a NUL byte each;
// - else the charset the page declares as browsers find it (charset_sniffing.h), when the
//   converter knows it (a declared charset whose bytes are not in it, but are valid UTF-8, is
//   read as UTF-8);
//   a charset that shifts by escapes (ISO-2022, UTF-7) only by its declaration; one browsers
//   read as no text at all ("replacement": ISO-2022-KR, ISO-2022-CN, HZ) is held as its bytes,
//   ASCII as text and every other byte kept;
// - else UTF-8 when the bytes are valid UTF-8 or all but a few of them, else Windows-1252.
// A page is never given up to another encoding for a few bytes: each byte that is no character
// of the encoding is kept as a character of its own (kept_bytes.h), and a character the
// converter would write otherwise keeps its own bytes, so every page saves unchanged until it is
// edited. A valid UTF-8 page keeps the bytes' own storage.
// `header_charset` is the charset label a server sent with the page (its Content-Type), "" for
// none: a known one decides over everything but a byte-order mark, as it does in a browser.
// A file that is no page (`content`) is read by the declaration of its own kind: a stylesheet by
// its "@charset" rule, a script or text by none.
decoded_page decode_page(std::string&& bytes, std::string_view header_charset = {},
                         file_content content = file_content::page);

// "N bytes of this page are not UTF-8 (first at line L)", said once as the page opens; "" when
// no byte was kept.
std::string kept_bytes_notice(const decoded_page& page);

// "This page is written in UTF-8 but declares windows-1253 …", or for a page in a charset
// browsers read as no text at all (ISO-2022-KR, ISO-2022-CN, HZ) that it is held as its bytes,
// said once as the page opens; "" when the page is in the charset it declares.
std::string declaration_notice(const decoded_page& page);

// The encoding the page's text now declares (as browsers find the declaration) when it is one
// browsers know and not the one the page is held in, so that its saved bytes would be read as
// other characters: nothing when the text declares none, or the same one, or when a byte-order
// mark or UTF-16 decides how browsers read it. The line ends and kept bytes are the held ones'.
std::optional<page_encoding> encoding_declared_otherwise(std::string_view text, const page_encoding& held);

// The encoding a page held in `held` is saved in once it is switched to `to` (by its declaration,
// by a question): the held line ends, and every byte the text keeps as it was still written as
// that byte, never as the character that carries it.
page_encoding switched_encoding(const page_encoding& held, page_encoding to);

// For a text that declares no charset, held in one that a reader finds only by a declaration
// (a page from a server's header, a page whose declaration was deleted): the name of the encoding
// the bytes it is saved as will be read in ("Windows-1252", "UTF-8"). Nothing when the text
// declares one, or its encoding needs none, or none can be declared (x-user-defined, which a
// meta element names in vain, and the charsets browsers read as no text).
std::optional<std::string> read_otherwise_when_undeclared(std::string_view text, const page_encoding& held);

// The text written in `encoding`, the byte-order mark included, each kept byte as itself; a
// character the encoding cannot hold becomes a numeric character reference, or a CSS or script
// escape inside a style or script element. Fails at a character that cannot be written at all.
encoded_text encode_page(std::string_view text, const page_encoding& encoding);

}  // namespace dravik
