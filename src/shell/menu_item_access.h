// The menu operations the start-up loaders need, with items addressed by their key, so the
// loaders work on plain values and tests can watch them without a menu bar.
#pragma once

#include <map>
#include <string>

namespace dravik {

class menu_item_access {
public:
    virtual ~menu_item_access() = default;
    // The item's caption; "" for an item that does not exist.
    virtual std::string caption(const std::string& key) const = 0;
    // Setting an item that does not exist does nothing.
    virtual void set_caption(const std::string& key, const std::string& caption) = 0;
    virtual void set_visible(const std::string& key, bool visible) = 0;
    virtual void set_checked(const std::string& key, bool checked) = 0;
};

// Items kept in memory: the loaders' test double.
class memory_menu_items : public menu_item_access {
public:
    struct item {
        std::string caption;
        bool visible = true;
        bool checked = false;
    };

    std::string caption(const std::string& key) const override;
    void set_caption(const std::string& key, const std::string& caption) override;
    void set_visible(const std::string& key, bool visible) override;
    void set_checked(const std::string& key, bool checked) override;

    // The item under `key`, created on first use.
    item& at(const std::string& key) { return items_[key]; }
    bool has(const std::string& key) const { return items_.count(key) != 0; }

private:
    std::map<std::string, item> items_;
};

}  // namespace dravik
