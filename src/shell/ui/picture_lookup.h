// Pictures looked up by key, as the menus' and the toolbar's image lists hand them out.
#pragma once

#include "platform/ui/menu_bar.h"

namespace dravik {

// The picture for a key (a null icon when the list has none), as the menus take theirs.
using picture_lookup = menu_icon_source;

}  // namespace dravik
