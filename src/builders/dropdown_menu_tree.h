// The drop-down menu's tree of items: an item has a text, a link and at most one child, the
// submenu node, whose children are items again; the top level holds items only. Every operation
// keeps that shape, and the markup relies on it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace dravik {

enum class dropdown_node_kind { item, submenu };

struct dropdown_node {
    dropdown_node_kind kind = dropdown_node_kind::item;
    std::string text = "Item";  // an item's text and its caption in the tree; "Submenu" for a submenu node
    std::string link;
    bool expanded = false;  // as the tree shows it
    std::vector<dropdown_node> children;

    static dropdown_node submenu();
    bool is_item() const { return kind == dropdown_node_kind::item; }
    bool operator==(const dropdown_node&) const = default;
};

// A node's place: its index at each level from the top.
using node_path = std::vector<std::size_t>;

enum class move_direction { up, down };

class dropdown_menu_tree {
public:
    const std::vector<dropdown_node>& top() const { return top_; }
    bool empty() const { return top_.empty(); }

    // The node at `path`, null when there is none.
    const dropdown_node* at(const node_path& path) const;

    // A new item, expanded, with its ancestors expanded: the last of the top level when nothing is
    // selected, right after a selected item, or the last child of a selected submenu node.
    // Answers its place.
    node_path add_item(const std::optional<node_path>& selected);
    // The same item, given an empty submenu node of its own.
    node_path add_submenu(const std::optional<node_path>& selected);
    // Removes the node with everything under it; answers the node selected in its place: the one
    // that moved up into it, else the one before it, else its parent, else none.
    std::optional<node_path> delete_node(const node_path& path);
    // Swaps the node with its neighbour, keeping its whole subtree, which comes back collapsed.
    // At the first or last place of its level nothing moves. Answers the node's place afterwards.
    node_path move_node(const node_path& path, move_direction direction);
    // An item's text and link; a submenu node keeps its own. False when nothing changed.
    bool set_item(const node_path& path, const std::string& text, const std::string& link);
    // The tree's own record of a branch opened or closed by the user.
    void set_expanded(const node_path& path, bool expanded);

private:
    dropdown_node* find(const node_path& path);
    // The list that holds the node at `path` (the top level or a node's children).
    std::vector<dropdown_node>* siblings_of(const node_path& path);
    node_path place_new_item(const std::optional<node_path>& selected, dropdown_node item);

    std::vector<dropdown_node> top_;
};

// Appends copies of every descendant of `source` under `target`, collapsed.
void copy_child_nodes(const dropdown_node& source, dropdown_node& target);

}  // namespace dravik
