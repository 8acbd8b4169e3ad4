/*
 * Rebuilds the menu's font items from the stored count and texts, with the count checked first,
 * then a full hide, then the wanted items shown.
 */
#include "shell/font_lists.h"

#include <algorithm>
#include <optional>
#include <string>

#include "shell/whole_number.h"

namespace dravik {

void load_font_list(const settings_store& settings, menu_bar_model& SmartMenuXP2) {
    const std::string count_text = settings.get("Startup", "Fontcount", "0");
    const std::optional<int> count = whole_number<int>(count_text);
    // Thrown before an item is touched, so a bad count leaves the menu as it was.
    if (!count) throw font_list_error("The number of font lists is not a whole number: \"" + count_text + "\"");

    const std::string item = "mnufontlist_font";
    // Hiding them first drops surplus items when the count has shrunk; zero or less shows none.
    for (int n = 1; n <= font_list_items; ++n) SmartMenuXP2.set_visible(item + std::to_string(n), false);
    // Only twelve items exist; a larger count, which the font-list dialog never writes, shows them all.
    for (int n = 1; n <= std::min(*count, font_list_items); ++n) {
        SmartMenuXP2.set_caption(item + std::to_string(n), settings.get("Startup", "Font" + std::to_string(n)));
        SmartMenuXP2.set_visible(item + std::to_string(n), true);
    }
}

}  // namespace dravik
