// Text typed into a style rule: a selector before its "{" and a value after its ":". A "<" may
// end the style element ("</style>") and let the rest run as markup or script; "{", "}" and ";"
// end the selector, the rule or the declaration early; a line break, a quote, a "(" or "[" left
// open, or a comment opener swallow the rules that follow. Instead of refusing such text, both
// rules write it as CSS itself escapes a character ("\3C "), so what the user typed stays in the
// rule, the block stays whole, and a browser at worst ignores the one declaration or rule.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

// A selector ("h2", ".note", "a[href=\"x\"]", "p:not(.a)") as it can stand before " {".
std::string escape_css_selector(std::string_view selector);

// A name (a class, an id) as one CSS identifier, as CSSOM serializes one: a leading digit as a
// hexadecimal escape ("2col" gives "\\32 col"), every character that may not stand in a name as
// itself after a backslash ("my class" gives "my\\ class"), control characters in hexadecimal.
std::string escape_css_identifier(std::string_view name);

// A declaration's value ("12px", "\"Times New Roman\", serif", "url(a.png)") as it can stand
// between "name:" and ";".
std::string escape_css_value(std::string_view value);

// An address as a declaration's value: `url("…")` with the address as a CSS string, so blanks,
// parentheses and quotes in it ("my photo (1).png") keep the url whole. A quote or backslash is
// escaped with a backslash; a control character, "<" (which may end the style element) and the
// characters escape_css_value would escape again are written as hexadecimal escapes, so the
// result passes through escape_css_value unchanged.
std::string css_url(std::string_view address);

}  // namespace dravik
