// The regular expression the tag tree is built with: every known start tag and end tag.
#pragma once

#include <string>

#include "shared/tag_dictionary.h"

namespace dravik {

// A pattern with three groups: 1 the name of a start tag of an element that has an end tag,
// 2 the name of a start tag of an element without one, 3 the name in an end tag. The names are
// the dictionary's, in slot order up to the first empty slot, unescaped; the pattern sets no
// options (the tag tree searches with global, ignore-case and multiline on).
std::string calculate_tag_inspector_pattern(const tag_dictionary& dictionary);

}  // namespace dravik
