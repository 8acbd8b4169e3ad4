/*
 * Keeps menu items in a map by key, where reading leaves the map alone and setting may add to it.
 */
#include "shell/menu_item_access.h"

namespace dravik {

// Uses find, since operator[] would create the item asked for.
std::string memory_menu_items::caption(const std::string& key) const {
    auto it = items_.find(key);
    return it == items_.end() ? std::string() : it->second.caption;
}

void memory_menu_items::set_caption(const std::string& key, const std::string& caption) {
    items_[key].caption = caption;
}

void memory_menu_items::set_visible(const std::string& key, bool visible) { items_[key].visible = visible; }

void memory_menu_items::set_checked(const std::string& key, bool checked) { items_[key].checked = checked; }

}  // namespace dravik
