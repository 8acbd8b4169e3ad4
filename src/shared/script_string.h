// Typed text written into a quoted string of a script in the page (an address a script preloads, a
// link text a script prints, a colour an event handler sets). The quote or a backslash would end or
// bend the string, a line break makes it a syntax error, "</" may end the script element, and
// "<!--" sends the browser into the state in which a later "<script" hides the script's end tag.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

// `text` for a string quoted with `quote` ('"' or '\''): a backslash and `quote` each get a
// backslash in front, CR and LF become "\r" and "\n", "</" becomes "<\/" and "<!--" becomes
// "<\!--". The string's value stays the typed text; everything else, UTF-8 included, is kept.
std::string escape_script_string(std::string_view text, char quote);

}  // namespace dravik
