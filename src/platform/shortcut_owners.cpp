/*
 * Keeps one owner for each shortcut key among the items that show it. update() moves an item
 * between the holder sets, then elect() settles the old and new keys and reports owners that
 * changed.
 */
#include "platform/shortcut_owners.h"

#include <algorithm>

namespace dravik {

std::vector<shortcut_owners::item_ref> shortcut_owners::update(item_ref item, int key, bool may_take) {
    state& current = items_[item];
    const int old_key = current.key;
    if (old_key != 0) holders_[old_key].erase(item);
    current = {key, may_take};
    if (key != 0) holders_[key].insert(item);

    std::vector<item_ref> changed;
    elect(old_key, changed);
    // With the key unchanged, the election above has already covered a new may_take.
    if (key != old_key) elect(key, changed);
    // An item that owned key 5 and wins key 7 is pushed by both elections; sorting brings the pair
    // together so unique() leaves one.
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    return changed;
}

bool shortcut_owners::takes(item_ref item) const {
    auto it = items_.find(item);
    if (it == items_.end() || it->second.key == 0) return false;
    auto owner = owners_.find(it->second.key);
    return owner != owners_.end() && owner->second == item;
}

void shortcut_owners::elect(int key, std::vector<item_ref>& changed) {
    if (key == 0) return;
    const std::set<item_ref>& holders = holders_[key];
    // The set is ordered by bar, then position, so the first hit is the earliest eligible item.
    auto chosen = std::find_if(holders.begin(), holders.end(),
                               [&](const item_ref& ref) { return items_.at(ref).may_take; });
    auto previous = owners_.find(key);
    const bool had = previous != owners_.end();
    const bool has = chosen != holders.end();
    if (had && has && previous->second == *chosen) return;
    if (had) {
        changed.push_back(previous->second);
        owners_.erase(previous);
    }
    if (has) {
        changed.push_back(*chosen);
        owners_.emplace(key, *chosen);
    }
}

}  // namespace dravik
