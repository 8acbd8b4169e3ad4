/*
 * Holds the menu as nested vectors and edits it through index paths: {0,0,2} is the third item in
 * the submenu of the first top item. Single nodes are reached through find, which walks a path
 * down from top_, while inserting, deleting and moving work on the sibling list that siblings_of
 * gives. Both adding methods build a node and leave its placing to place_new_item. An edit shifts
 * indexes and can reallocate a level, so pointers and paths taken before it may no longer lead to
 * the same node; the path returned is the one to go on with.
 */
#include "builders/dropdown_menu_tree.h"

namespace dravik {

dropdown_node dropdown_node::submenu() {
    dropdown_node node;
    node.kind = dropdown_node_kind::submenu;
    node.text = "Submenu";
    return node;
}

const dropdown_node* dropdown_menu_tree::at(const node_path& path) const {
    // find itself changes nothing, so the cast only lets const callers share its walk.
    return const_cast<dropdown_menu_tree*>(this)->find(path);
}

dropdown_node* dropdown_menu_tree::find(const node_path& path) {
    // An empty path names no node, as the top level is a bare list without a parent node.
    if (path.empty()) return nullptr;
    std::vector<dropdown_node>* level = &top_;
    dropdown_node* node = nullptr;
    for (const std::size_t index : path) {
        if (index >= level->size()) return nullptr;
        node = &(*level)[index];
        level = &node->children;
    }
    return node;
}

// The last index is not tested here: a list comes back even when that index is past its end, so
// callers compare path.back() with the size.
std::vector<dropdown_node>* dropdown_menu_tree::siblings_of(const node_path& path) {
    if (path.empty()) return nullptr;
    if (path.size() == 1) return &top_;
    dropdown_node* parent = find(node_path(path.begin(), path.end() - 1));
    return parent ? &parent->children : nullptr;
}

node_path dropdown_menu_tree::place_new_item(const std::optional<node_path>& selected, dropdown_node item) {
    item.expanded = true;
    // A path that leads to no node counts as no selection, and the item goes to the end of the top
    // level.
    const dropdown_node* chosen = selected ? at(*selected) : nullptr;
    node_path path;
    if (!chosen) {
        top_.push_back(std::move(item));
        return {top_.size() - 1};
    }
    // With the item {0,0,1} selected the new one lands at {0,0,2}; with the submenu node {0,0}
    // selected and holding two items, it is appended at {0,0,2} as well.
    if (chosen->is_item()) {
        std::vector<dropdown_node>& level = *siblings_of(*selected);
        const std::size_t index = selected->back() + 1;
        level.insert(level.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
        path = *selected;
        path.back() = index;
    } else {
        dropdown_node& submenu = *find(*selected);
        submenu.children.push_back(std::move(item));
        path = *selected;
        path.push_back(submenu.children.size() - 1);
    }
    // The new node is made visible.
    for (std::size_t depth = 1; depth < path.size(); ++depth)
        find(node_path(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(depth)))->expanded = true;
    return path;
}

node_path dropdown_menu_tree::add_item(const std::optional<node_path>& selected) {
    return place_new_item(selected, dropdown_node{});
}

node_path dropdown_menu_tree::add_submenu(const std::optional<node_path>& selected) {
    dropdown_node item;
    dropdown_node submenu = dropdown_node::submenu();
    submenu.expanded = true;
    item.children.push_back(std::move(submenu));
    return place_new_item(selected, std::move(item));
}

std::optional<node_path> dropdown_menu_tree::delete_node(const node_path& path) {
    std::vector<dropdown_node>* level = siblings_of(path);
    if (!level || path.back() >= level->size()) return std::nullopt;
    level->erase(level->begin() + static_cast<std::ptrdiff_t>(path.back()));
    node_path next = path;
    // The level is already one shorter here. Of three siblings, deleting 1 stays on 1, deleting 2
    // goes back to 1, and deleting an only child drops the last index to reach the parent.
    if (path.back() < level->size()) return next;
    if (path.back() > 0) {
        --next.back();
        return next;
    }
    next.pop_back();
    if (next.empty()) return std::nullopt;
    return next;
}

node_path dropdown_menu_tree::move_node(const node_path& path, move_direction direction) {
    std::vector<dropdown_node>* level = siblings_of(path);
    if (!level || path.back() >= level->size()) return path;
    const std::size_t index = path.back();
    const bool up = direction == move_direction::up;
    if (up ? index == 0 : index + 1 >= level->size()) return path;
    const std::size_t neighbour = up ? index - 1 : index + 1;
    // The node is built anew beside its neighbour, its subtree copied under it, and the old one goes.
    const dropdown_node& moved = (*level)[index];
    // Copied before the insert, which may reallocate the level and leave `moved` dangling.
    dropdown_node copy{moved.kind, moved.text, moved.link, false, {}};
    copy_child_nodes(moved, copy);
    const std::size_t new_index = up ? neighbour : neighbour + 1;
    level->insert(level->begin() + static_cast<std::ptrdiff_t>(new_index), std::move(copy));
    // Moving 2 up puts the copy at 1 and pushes the old node to 3; moving 1 down puts the copy at
    // 3, and erasing 1 brings it to 2.
    const std::size_t old_index = up ? index + 1 : index;
    level->erase(level->begin() + static_cast<std::ptrdiff_t>(old_index));
    node_path moved_to = path;
    moved_to.back() = neighbour;
    return moved_to;
}

bool dropdown_menu_tree::set_item(const node_path& path, const std::string& text, const std::string& link) {
    dropdown_node* node = find(path);
    if (!node || !node->is_item() || (node->text == text && node->link == link)) return false;
    node->text = text;
    node->link = link;
    return true;
}

void dropdown_menu_tree::set_expanded(const node_path& path, bool expanded) {
    if (dropdown_node* node = find(path)) node->expanded = expanded;
}

// Goes depth first and adds to what `target` already holds. The two nodes must be different, since
// appending to the list being looped over would invalidate the loop.
void copy_child_nodes(const dropdown_node& source, dropdown_node& target) {
    for (const dropdown_node& child : source.children) {
        target.children.push_back(dropdown_node{child.kind, child.text, child.link, false, {}});
        if (!child.children.empty()) copy_child_nodes(child, target.children.back());
    }
}

}  // namespace dravik
