// The user's font lists (settings "Fontcount" and "Font1".."Font12" of section "Startup") shown
// as the items of Format > Font.
#pragma once

#include <stdexcept>

#include "platform/menu_bar_model.h"
#include "platform/settings_store.h"

namespace dravik {

inline constexpr int font_list_items = 12;

// A "Fontcount" that is not a whole number.
class font_list_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Hides the twelve items "mnufontlist_font1".."mnufontlist_font12" of the bar, then shows item n
// with the text of "Font" n for every n up to "Fontcount" (at most twelve).
void load_font_list(const settings_store& settings, menu_bar_model& SmartMenuXP2);

}  // namespace dravik
