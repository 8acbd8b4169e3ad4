// Qt ignores a key that two actions share, so where several menu items show one shortcut,
// one of them takes it: the first, in bar order, that may take a key at all.
#pragma once

#include <compare>
#include <map>
#include <set>
#include <vector>

namespace dravik {

class shortcut_owners {
public:
    // An item by the number of its bar in the row and its position in that bar: bar order.
    struct item_ref {
        int bar = 0;
        int position = 0;
        auto operator<=>(const item_ref&) const = default;
    };

    // Records the key the item shows (0 for none) and whether it may take a key; answers the
    // items that took or lost a key through this change.
    std::vector<item_ref> update(item_ref item, int key, bool may_take);
    bool takes(item_ref item) const;

private:
    struct state {
        int key = 0;
        bool may_take = false;
    };
    void elect(int key, std::vector<item_ref>& changed);

    std::map<item_ref, state> items_;
    std::map<int, std::set<item_ref>> holders_;  // key → items that show it
    std::map<int, item_ref> owners_;             // key → the item that takes it
};

}  // namespace dravik
