// The layout of a select element's options as plain data: option groups at the top level holding
// options, and options at the top level, never deeper. Every node keeps its markup in a tag of the
// form kind, "|", markup, and the option lines are read from those tags alone.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravik {

inline constexpr std::string_view option_node_kind = "option";
inline constexpr std::string_view option_group_node_kind = "optiongroup";

// The part of a tag before its first "|", and the part after it (which may hold "|" itself).
std::string_view list_node_kind(std::string_view tag);
std::string_view list_node_attributes(std::string_view tag);

struct list_node {
    std::string text;  // what the tree shows: an option's text, or "Group:" and the group's label
    std::string tag;   // kind, "|", markup
    bool expanded = false;
    std::vector<list_node> children;  // a group's options

    bool is_group() const { return list_node_kind(tag) == option_group_node_kind; }
    bool operator==(const list_node&) const = default;
};

// Where a node stands: its place at the top level and, for an option inside a group, its place there.
struct list_place {
    std::size_t top = 0;
    std::optional<std::size_t> child;
    bool operator==(const list_place&) const = default;
};

enum class list_move { up, down };

// Appends under `target`, in order, a copy of every child of `source` (with its own children),
// each shown collapsed.
void copy_list_node_children(const list_node& source, list_node& target);

class option_list_tree {
public:
    const std::vector<list_node>& nodes() const { return nodes_; }
    bool empty() const { return nodes_.empty(); }
    bool contains(list_place place) const;
    // The node at `place`, which must be contained.
    const list_node& at(list_place place) const;

    // A group goes last at the top level; its text is "Group:" and the label. It shows expanded.
    list_place add_group(std::string_view label, std::string_view markup);
    // Nothing selected: last at the top level; a group: its last option; an option: right after
    // it, at its level. It shows expanded.
    list_place add_option(std::optional<list_place> selected, std::string_view text, std::string_view markup);
    // The node goes, a group with its options.
    void remove(list_place place);
    // One step within its level, with its options; it shows collapsed afterwards. Answers where
    // the node stands, unchanged when it is already first (up) or last (down).
    list_place move_list_node(list_place place, list_move direction);
    // A dragged option lands right before the target, at the target's level; a dragged group
    // lands before the target's top-level node. Nothing changes, and nothing is answered, when
    // the target is the dragged node or one of its own options.
    std::optional<list_place> drop(list_place dragged, list_place target);
    void set_expanded(list_place place, bool expanded);

private:
    std::vector<list_node>& level_of(list_place place);
    list_node& node_at(list_place place);
    // Takes the node out of the tree, re-made collapsed with copies of its options.
    list_node take_out(list_place place);

    std::vector<list_node> nodes_;
};

// Every top-level node's markup in tree order, on one line; a group's options each end their line,
// and a group that has options is then closed by "</optgroup>" on a line of its own.
std::string calculate_options_html(const option_list_tree& tree);

}  // namespace dravik
