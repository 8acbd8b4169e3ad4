// What a file holds as far as its charset goes: a page, an XML document, a stylesheet, a script or
// other text, told by the name it is saved under and the type a server sent it with; and how
// each of them declares the charset it is written in, if it can.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/charset_sniffing.h"

namespace dravik {

enum class file_content {
    page,        // declares its charset by a meta element
    xml,         // by its XML declaration (XHTML, SVG)
    stylesheet,  // by an "@charset" rule as its first bytes
    script,      // by nothing of its own: read in the charset of the page that loads it
    text         // by nothing: read as the server or the reader guesses
};

// The file's content by its name's ending ("style.css") and by the media type a server sent it
// with ("text/javascript", "" for none). An answer is a page unless its type names a stylesheet,
// a script (JSON among them) or an XML document: "text/plain", "application/octet-stream" and no
// type at all say nothing against it. The name decides over the type, but for a stylesheet or a
// script fetched as such, which stays one whatever name it is saved under: a page saved as
// "notes.txt" is text, an XML document saved as "page.html" a page.
file_content content_of_file(std::string_view file_name, std::string_view media_type = {});

// The charset the text declares in the way its content reads a declaration; nothing when it
// declares none or cannot.
std::optional<charset_declaration> declared_charset(std::string_view text, file_content content);

// The charset a stylesheet's first bytes name by '@charset "…";', exactly as written there.
std::optional<charset_declaration> stylesheet_charset_rule(std::string_view text);

// What makes a file of that content declare `charset`, as the user is asked about it:
// '<meta charset="koi8-r">', '@charset "koi8-r";', '<?xml version="1.0" encoding="koi8-r"?>';
// "" for a script or text, which cannot.
std::string charset_declaration_text(file_content content, std::string_view charset);

}  // namespace dravik
