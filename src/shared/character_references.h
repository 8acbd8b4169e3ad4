// Page text as a browser reads it: every character reference ("&amp;", "&copy;", "&#233;",
// "&#x1F600;", and the old names a browser still reads without ";") becomes its characters, so a
// box that shows a title, a cell or an attribute shows what the reader of the page sees.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

// Where the text stands decides one old rule: inside an attribute value, a name read without
// its ";" stays as written when a letter, a digit or "=" follows it ("?a=1&copy=2").
enum class reference_place { element_content, attribute_value };

// The text with its references replaced, UTF-8 in and out. A numeric reference naming no
// character (zero, a surrogate, past U+10FFFF) gives U+FFFD and one in 0x80-0x9F the
// Windows-1252 character, as a browser does; an "&" that begins no reference stays.
std::string decode_character_references(std::string_view text, reference_place place);

}  // namespace dravik
