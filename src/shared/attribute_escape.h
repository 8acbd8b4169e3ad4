// Attribute values taken from a user's field or from data: plain text. A double quote would end
// the value early and spill the rest of the field into the tag, and a browser reads every
// reference in a value ("&#39;" in an event handler becomes a quote that ends a script string).
#pragma once

#include <string>
#include <string_view>

namespace dravik {

// The text for a value in double quotes: every "&" as "&amp;" and every `"` as "&quot;";
// nothing else changes, so a browser reads back exactly the text given.
std::string escape_attribute_value(std::string_view text);

// What a browser reads from a value as written in the page, for a box that shows it.
std::string decode_attribute_value(std::string_view value);

}  // namespace dravik
