// The items of one menu bar as plain data: what the menu-bar control keeps, without widgets.
// Loaders, the dispatcher and tests work on this; platform/ui/menu_bar.h shows it with Qt.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <map>
#include <vector>

namespace dravik {

enum class menu_item_kind { plain = 0, pictured = 1, check = 2, separator = 3 };

// The ten values an item is added with.
struct menu_item {
    std::string parent_key;  // "" for a top-level menu
    std::string key;
    menu_item_kind kind = menu_item_kind::plain;
    std::string caption;     // raw: an "&" is a character, not a mnemonic
    std::string image;       // image key, "" for none
    int key_mask = 0;        // shortcut_shift | shortcut_ctrl | shortcut_alt (virtual_keys.h)
    int key_code = 0;        // Windows virtual-key code, 0 for none
    bool checked = false;
    bool enabled = true;
    bool visible = true;
};

// An item key, position or id that names no item of the bar.
class menu_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class menu_bar_model {
public:
    // What changed about an item, for whoever shows the bar.
    enum class change { caption, checked, enabled, visible, shortcut };
    class observer {
    public:
        virtual ~observer() = default;
        virtual void item_added(int position) = 0;
        virtual void item_changed(int position, change what) = 0;
    };

    explicit menu_bar_model(std::string name) : name_(std::move(name)) {}
    menu_bar_model(const menu_bar_model&) = delete;
    menu_bar_model& operator=(const menu_bar_model&) = delete;

    const std::string& name() const { return name_; }
    void set_observer(observer* watcher) { observer_ = watcher; }

    // Adds the item after the items already in the bar and answers its id. The parent must be an
    // item of this bar; separators may share keys or have none, other keys must be new.
    int add(menu_item item);

    int count() const { return static_cast<int>(items_.size()); }
    // Items shown directly under the item with this key.
    int count_under(std::string_view key) const;

    const menu_item& at(int position) const { return items_.at(checked_position(position)).item; }
    int id_at(int position) const { return id_of(checked_position(position)); }
    // The position of the item with this key; separators are never found. -1 when none.
    int find(std::string_view key) const;
    int position_of(std::string_view key) const;  // as find(), but throws menu_error when none
    // Position of the item's parent, -1 for a top-level menu.
    int parent_position(int position) const { return items_.at(checked_position(position)).parent; }
    bool has_children(int position) const { return child_counts_.at(checked_position(position)) > 0; }
    // The key of the item with this id; throws menu_error for an id the bar never gave.
    const std::string& key_of_id(int id) const;

    void set_caption(int position, std::string caption);
    void set_checked(int position, bool checked);
    void set_enabled(int position, bool enabled);
    void set_visible(int position, bool visible);
    void set_key_code(int position, int key_code);
    void set_key_mask(int position, int key_mask);

    void set_caption(std::string_view key, std::string caption) { set_caption(position_of(key), std::move(caption)); }
    void set_checked(std::string_view key, bool checked) { set_checked(position_of(key), checked); }
    void set_enabled(std::string_view key, bool enabled) { set_enabled(position_of(key), enabled); }
    void set_visible(std::string_view key, bool visible) { set_visible(position_of(key), visible); }
    void set_key_code(std::string_view key, int key_code) { set_key_code(position_of(key), key_code); }
    void set_key_mask(std::string_view key, int key_mask) { set_key_mask(position_of(key), key_mask); }

private:
    struct entry {
        menu_item item;
        int parent;
    };
    // Items are never removed, so an id can be the position moved off zero.
    static int id_of(int position) { return position + 1; }
    int checked_position(int position) const;
    menu_item& item_at(int position);
    void changed(int position, change what) {
        if (observer_) observer_->item_changed(position, what);
    }

    std::string name_;
    std::vector<entry> items_;
    std::vector<int> child_counts_;
    std::map<std::string, int, std::less<>> positions_;  // key → position, separators left out
    observer* observer_ = nullptr;
};

}  // namespace dravik
