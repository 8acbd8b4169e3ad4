// Pictures looked up by key, as the menus' and the toolbar's image lists hand them out.
#pragma once

#include <QIcon>

#include <functional>
#include <string>
#include <string_view>

namespace dravik {

// The picture for a key; a null icon when the list has none.
using picture_lookup = std::function<QIcon(std::string_view key)>;

// Pictures kept as "<key>.svg" files in `folder` (ending with "/").
picture_lookup pictures_in_folder(std::string folder);

}  // namespace dravik
