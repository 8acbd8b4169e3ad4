/*
 * Keeps a menu bar's items in the order they were added, with a key-to-position map and a list of
 * child counts beside them. A key is first turned into a position, and a position is range-checked
 * before its item is changed. Setters store the value and then tell the observer, if one is set,
 * even when the value is the same as before.
 */
#include "platform/menu_bar_model.h"

namespace dravik {

int menu_bar_model::add(menu_item item) {
    int parent = -1;
    if (!item.parent_key.empty()) {
        // Looked up before the item's own key is stored, so an item cannot name itself as parent.
        // A separator cannot be one either, as its key is never stored.
        parent = find(item.parent_key);
        if (parent < 0)
            throw menu_error(name_ + ": no menu \"" + item.parent_key + "\" to hold \"" + item.key + "\"");
    }
    const bool separator = item.kind == menu_item_kind::separator;
    if (!separator && positions_.count(item.key))
        throw menu_error(name_ + ": the key \"" + item.key + "\" is taken");

    const int position = count();
    // Both checks throw before anything changes, so a refused item leaves the bar as it was. The
    // key is copied here, before the item is moved away.
    if (!separator) positions_.emplace(item.key, position);
    if (parent >= 0) ++child_counts_[static_cast<std::size_t>(parent)];
    items_.push_back({std::move(item), parent});
    child_counts_.push_back(0);
    // Told last, so the observer can already read the new item and its parent's raised count.
    if (observer_) observer_->item_added(position);
    return id_of(position);
}

int menu_bar_model::count_under(std::string_view key) const {
    return child_counts_[static_cast<std::size_t>(position_of(key))];
}

int menu_bar_model::find(std::string_view key) const {
    auto it = positions_.find(key);
    return it == positions_.end() ? -1 : it->second;
}

int menu_bar_model::position_of(std::string_view key) const {
    int position = find(key);
    if (position < 0) throw menu_error(name_ + ": no item \"" + std::string(key) + "\"");
    return position;
}

const std::string& menu_bar_model::key_of_id(int id) const {
    // Ids start at 1: id 3 is position 2, and id 0 gives -1 and is refused.
    const int position = id - 1;
    if (position < 0 || position >= count())
        throw menu_error(name_ + ": no item with the id " + std::to_string(id));
    return items_[static_cast<std::size_t>(position)].item.key;
}

menu_item& menu_bar_model::item_at(int position) {
    return items_[static_cast<std::size_t>(checked_position(position))].item;
}

int menu_bar_model::checked_position(int position) const {
    if (position < 0 || position >= count())
        throw menu_error(name_ + ": no item at position " + std::to_string(position));
    return position;
}

void menu_bar_model::set_caption(int position, std::string caption) {
    item_at(position).caption = std::move(caption);
    changed(position, change::caption);
}

void menu_bar_model::set_checked(int position, bool checked) {
    item_at(position).checked = checked;
    changed(position, change::checked);
}

void menu_bar_model::set_enabled(int position, bool enabled) {
    item_at(position).enabled = enabled;
    changed(position, change::enabled);
}

void menu_bar_model::set_visible(int position, bool visible) {
    item_at(position).visible = visible;
    changed(position, change::visible);
}

void menu_bar_model::set_key_code(int position, int key_code) {
    item_at(position).key_code = key_code;
    changed(position, change::shortcut);
}

void menu_bar_model::set_key_mask(int position, int key_mask) {
    item_at(position).key_mask = key_mask;
    changed(position, change::shortcut);
}

}  // namespace dravik
