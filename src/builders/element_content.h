// Text written between a start tag and its end tag (an option's text, a text area's content): a
// "<" typed there would open a tag, or end a text area early, so it is written as "&lt;". A
// reference the user typed ("&amp;", "&#160;") stays as typed.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

std::string escape_element_content(std::string_view text);

}  // namespace dravik
