// The items of the four menu bars as data, and build_menus, which adds them.
#pragma once

#include <span>
#include <string>

#include "platform/menu_bar_model.h"
#include "shell/menu_bars.h"

namespace dravik {

enum class menu_start_state { shown, hidden, checked };

struct menu_table_entry {
    const char* parent;  // key of the holding item, "" for a top-level menu
    const char* key;
    menu_item_kind kind;
    const char* caption;
    const char* image = "";  // image key, "" for none
    struct {
        int mask = 0;
        int code = 0;  // Windows virtual-key code
    } shortcut;
    menu_start_state state = menu_start_state::shown;
};

// A bar's items in the order they are added: each item before the items it holds.
std::span<const menu_table_entry> menu_table(menu_bar_id bar);

// Fills the four bars, then gives the three main bars the shortcuts of the program folder's
// shortcut file (apply_menu_shortcuts).
void build_menus(menu_bars& bars, const std::string& program_folder);

}  // namespace dravik
