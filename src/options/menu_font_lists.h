// The font lists of Format > Font as the settings store keeps them ("Fontcount" and "Font1"..
// of section "Startup"), read for the Edit Menu Fonts dialog and written back by its Apply.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/settings_store.h"

namespace dravik {

inline constexpr const char* too_many_font_lists =
    "Error: The maximum amount of font lists displayed on the menu is 12 !";

// The stored lists in menu order, "" left out. A "Fontcount" that is missing or no number counts
// as 0; one above twelve, which the dialog never writes, as twelve, the items the menu has.
std::vector<std::string> read_font_lists(const settings_store& settings);

// Deletes "Font1" up to the stored count (read as above), then writes "Fontcount" and "Font1"..
// from `lists`.
void write_font_lists(settings_store& settings, const std::vector<std::string>& lists);

// The font-list box after `font` is chosen: the font alone, or added after a ",".
std::string font_list_with(std::string_view box, std::string_view font);

}  // namespace dravik
