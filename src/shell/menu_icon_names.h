// Where the picture of a menu image key comes from: the desktop's icon theme for standard
// actions, and always a drawing of our own in the program folder's icons/ as the fallback.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

// The freedesktop icon name for the image key, "" when the theme has no such action.
std::string_view menu_theme_icon(std::string_view image);

// The path, inside the program folder, of the image key's drawing: "icons/" followed by the key
// in lower case with blanks as "_", and ".svg" ("Line Break" → "icons/line_break.svg").
std::string menu_icon_file(std::string_view image);

}  // namespace dravik
