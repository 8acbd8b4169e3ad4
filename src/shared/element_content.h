// Text written between a start tag and its end tag (a cell, a menu item, an option, a title, a
// text area's content, a link's words): plain text, as typed or as a file or a table holds it.
// A "<" would open a tag and end a table or a text area early, and an "&" would be read as the
// start of a reference ("AT&amp;T" would show "AT&T"), so each is written as a reference.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dravik {

// "&" as "&amp;", "<" as "&lt;" and ">" as "&gt;"; everything else, UTF-8 included, is kept, so a
// browser shows exactly the text given, "&amp;" included.
std::string escape_element_content(std::string_view text);
// The same appended to `out`: a text with nothing to escape goes in as one copy.
void append_element_content(std::string& out, std::string_view text);
// The bytes escape_element_content(text) has, without writing them.
std::size_t escaped_element_content_size(std::string_view text);

// What a reader of such content sees, for a box that shows it as text: every character
// reference a browser reads there becomes its characters (UTF-8).
std::string decode_element_content(std::string_view text);

}  // namespace dravik
