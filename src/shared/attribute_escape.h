// Attribute values taken from a user's field: a double quote would end the value early and
// spill the rest of the field into the tag.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

// The text with every `"` written as "&quot;"; nothing else changes, so a reference the user
// typed ("&amp;") stays as typed.
std::string escape_attribute_value(std::string_view text);

}  // namespace dravik
