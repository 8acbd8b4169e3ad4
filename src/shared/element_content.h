// Text written between a start tag and its end tag (a cell, a menu item, an option, a title, a
// text area's content): a "<" would open a tag and end a table or a text area early, and a bare
// "&" may be read as the start of a reference, so both are written as references. A reference
// the user typed ("&amp;", "&#160;", "&nbsp;") stays as typed.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

// "<" as "&lt;", ">" as "&gt;", and every "&" that does not begin a well-formed character
// reference ("&name;", "&#123;", "&#x1F;") as "&amp;". Everything else, UTF-8 included, is kept.
std::string escape_element_content(std::string_view text);

// The text a reader of such content sees, for a box that shows it as text: "&amp;", "&lt;",
// "&gt;", "&quot;" and numeric references ("&#233;", "&#xE9;") become their characters (UTF-8).
// Other named references, a numeric one naming no character, and a bare "&" stay as written, so
// writing the answer back through escape_element_content gives the same content.
std::string decode_element_content(std::string_view text);

}  // namespace dravik
