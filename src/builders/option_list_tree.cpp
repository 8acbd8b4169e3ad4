/*
 * Keeps a select element's options in a two-level tree, edits it by place and writes it out as
 * markup. A list_place is a pair of indexes, not a handle: adding, removing or moving a node can
 * make places held elsewhere point at another node, so callers go on with the place that an edit
 * returns. Moving and dropping both go through take_out, which copies the node and then removes
 * it, and insert the copy in the level that level_of finds.
 */
#include "builders/option_list_tree.h"

#include <iterator>
#include <utility>

namespace dravik {

namespace {

constexpr std::string_view group_text_prefix = "Group:";

std::string node_tag(std::string_view kind, std::string_view markup) {
    std::string tag(kind);
    tag += '|';
    tag += markup;
    return tag;
}

}  // namespace

// A tag without a bar is all kind: find gives npos, and substr then takes the whole text.
std::string_view list_node_kind(std::string_view tag) { return tag.substr(0, tag.find('|')); }

std::string_view list_node_attributes(std::string_view tag) {
    const std::size_t bar = tag.find('|');
    return bar == std::string_view::npos ? std::string_view() : tag.substr(bar + 1);
}

// The target's existing children stay and the copies go after them. The recursion copies any
// depth, though the tree itself uses two levels.
void copy_list_node_children(const list_node& source, list_node& target) {
    for (const list_node& child : source.children) {
        list_node copy{child.text, child.tag, false, {}};
        copy_list_node_children(child, copy);
        target.children.push_back(std::move(copy));
    }
}

bool option_list_tree::contains(list_place place) const {
    if (place.top >= nodes_.size()) return false;
    return !place.child || *place.child < nodes_[place.top].children.size();
}

// Both lookups are checked, so a place that does not exist throws std::out_of_range.
const list_node& option_list_tree::at(list_place place) const {
    const list_node& top = nodes_.at(place.top);
    return place.child ? top.children.at(*place.child) : top;
}

list_node& option_list_tree::node_at(list_place place) {
    list_node& top = nodes_.at(place.top);
    return place.child ? top.children.at(*place.child) : top;
}

// Only the presence of a child index picks the level; for a top-level place the value of top is
// not looked at, so it may already be out of range.
std::vector<list_node>& option_list_tree::level_of(list_place place) {
    return place.child ? nodes_.at(place.top).children : nodes_;
}

list_place option_list_tree::add_group(std::string_view label, std::string_view markup) {
    std::string text(group_text_prefix);
    text += label;
    nodes_.push_back({std::move(text), node_tag(option_group_node_kind, markup), true, {}});
    return {nodes_.size() - 1, std::nullopt};
}

list_place option_list_tree::add_option(std::optional<list_place> selected, std::string_view text,
                                        std::string_view markup) {
    list_node option{std::string(text), node_tag(option_node_kind, markup), true, {}};
    // A selection that no longer exists counts as no selection.
    if (!selected || !contains(*selected)) {
        nodes_.push_back(std::move(option));
        return {nodes_.size() - 1, std::nullopt};
    }
    list_node& chosen = node_at(*selected);
    // Only a top-level group takes the option in as its own; otherwise the option becomes the next
    // sibling of the chosen node.
    if (!selected->child && chosen.is_group()) {
        chosen.children.push_back(std::move(option));
        return {selected->top, chosen.children.size() - 1};
    }
    // The new place is the chosen one moved on by one in its own level: top 2, child 0 becomes top
    // 2, child 1, and top 2 alone becomes top 3.
    list_place after = *selected;
    if (after.child)
        ++*after.child;
    else
        ++after.top;
    std::vector<list_node>& level = level_of(*selected);
    level.insert(level.begin() + static_cast<std::ptrdiff_t>(after.child.value_or(after.top)), std::move(option));
    return after;
}

void option_list_tree::remove(list_place place) {
    if (!contains(place)) return;
    std::vector<list_node>& level = level_of(place);
    level.erase(level.begin() + static_cast<std::ptrdiff_t>(place.child.value_or(place.top)));
}

list_node option_list_tree::take_out(list_place place) {
    // This reference points into the vector that remove erases from, so text, tag and children
    // must be copied before that call.
    const list_node& old = at(place);
    list_node remade{old.text, old.tag, false, {}};
    copy_list_node_children(old, remade);
    remove(place);
    return remade;
}

list_place option_list_tree::move_list_node(list_place place, list_move direction) {
    if (!contains(place)) return place;
    const std::size_t index = place.child.value_or(place.top);
    const std::size_t count = level_of(place).size();
    // At either end of the level the node stays in place and keeps its expanded state, since
    // take_out is never reached.
    if (direction == list_move::up ? index == 0 : index + 1 >= count) return place;
    const std::size_t to = direction == list_move::up ? index - 1 : index + 1;
    // The target index was worked out before the removal and needs no correction: in a, b, c,
    // moving a down gives 1, and inserting there in b, c yields b, a, c.
    list_node moved = take_out(place);
    std::vector<list_node>& level = level_of(place);
    level.insert(level.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
    list_place now = place;
    (place.child ? *now.child : now.top) = to;
    return now;
}

std::optional<list_place> option_list_tree::drop(list_place dragged, list_place target) {
    if (!contains(dragged) || !contains(target) || dragged == target) return std::nullopt;
    if (at(dragged).is_group()) {
        // A group stays at the top level: before the target, or before the group that holds it.
        if (target.top == dragged.top) return std::nullopt;
        std::size_t to = target.top;
        // Removing the group pulls later nodes back by one: in A, B, C, D, dragging group A onto D
        // lowers 3 to 2, and the result is B, C, A, D.
        if (dragged.top < to) --to;
        list_node group = take_out(dragged);
        nodes_.insert(nodes_.begin() + static_cast<std::ptrdiff_t>(to), std::move(group));
        return list_place{to, std::nullopt};
    }
    // Taking the option out first shifts a later target at the same level back by one.
    list_place to = target;
    if (!dragged.child) {
        // This also applies when the target is inside a later group: dragging top-level 0 onto top
        // 2, child 1 gives top 1, child 1.
        if (to.top > dragged.top) --to.top;
    } else if (to.child && to.top == dragged.top && *to.child > *dragged.child) {
        // Only siblings in the same group shift: in a, b, c, dragging a onto c lowers child 2 to 1
        // and gives b, a, c.
        --*to.child;
    }
    list_node option = take_out(dragged);
    // The level must be looked up after take_out, because the adjusted place fits the tree only
    // once the dragged node is gone.
    std::vector<list_node>& level = level_of(to);
    level.insert(level.begin() + static_cast<std::ptrdiff_t>(to.child.value_or(to.top)), std::move(option));
    return to;
}

void option_list_tree::set_expanded(list_place place, bool expanded) {
    if (contains(place)) node_at(place).expanded = expanded;
}

std::string calculate_options_html(const option_list_tree& tree) {
    std::string lines;
    for (const list_node& node : tree.nodes()) {
        lines += list_node_attributes(node.tag);
        if (node.children.empty()) continue;
        // The first option follows the group's start tag on the same line; a group with two
        // options therefore takes three lines, the last being the end tag.
        for (const list_node& option : node.children) {
            lines += list_node_attributes(option.tag);
            lines += "\r\n";
        }
        lines += "</optgroup>\r\n";
    }
    return lines;
}

}  // namespace dravik
