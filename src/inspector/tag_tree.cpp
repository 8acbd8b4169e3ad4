#include "inspector/tag_tree.h"

#include <algorithm>
#include <charconv>

#include "inspector/tag_inspector_pattern.h"
#include "shared/ascii_case.h"

namespace dravik {

tag_tree::tag_tree() : nodes_(1), first_child_{0, 0} {}

tag_tree tag_tree::build(std::string_view text, const regexp& pattern) {
    tag_tree tree;
    // Every node begins at a "<": room for that many nodes up front spares the list its
    // reallocations, each of which copied it into fresh memory on a large page.
    tree.nodes_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '<')) + 1);
    node current = root;
    // The root's name is empty until an end tag hands the place back to it, then "Root": the
    // root's text without its brackets, as every other node's name is.
    std::string current_name;
    pattern.scan_groups(text, [&](const std::vector<regexp_span>& groups) {
        // Exactly one group takes part in a match; a pattern with fewer groups adds nothing.
        std::size_t kind = 1;
        while (kind < groups.size() && !groups[kind].matched) ++kind;
        if (kind > 3 || kind >= groups.size()) return true;
        const regexp_span& name = groups[kind];
        const node added = static_cast<node>(tree.nodes_.size());
        const std::uint32_t depth = tree.nodes_[current].depth + 1;
        tree.nodes_.push_back({groups[0].offset, current, 0, depth,
                               static_cast<std::uint32_t>(tree.names_.size()),
                               static_cast<std::uint16_t>(name.length), kind == 3});
        tree.names_.append(text.substr(name.offset, name.length));
        if (kind == 1) {
            current = added;
            current_name.assign(text.substr(name.offset, name.length));
        } else if (kind == 3 && equals_ignoring_case(text.substr(name.offset, name.length), current_name)) {
            if (current != root) current = tree.nodes_[current].parent;
            current_name = current == root ? std::string("Root") : std::string(tree.name(current));
        }
        return true;
    });
    tree.index_children();
    return tree;
}

void tag_tree::index_children() {
    std::vector<std::uint32_t> counts(nodes_.size(), 0);
    for (std::size_t n = 1; n < nodes_.size(); ++n) nodes_[n].row = counts[nodes_[n].parent]++;
    first_child_.assign(nodes_.size() + 1, 0);
    for (std::size_t n = 0; n < nodes_.size(); ++n) first_child_[n + 1] = first_child_[n] + counts[n];
    children_.assign(nodes_.size() - 1, root);
    for (std::size_t n = 1; n < nodes_.size(); ++n)
        children_[first_child_[nodes_[n].parent] + nodes_[n].row] = static_cast<node>(n);
}

std::string tag_tree::key(node n) const {
    if (n == root) return "Root";
    // Appended piece by piece: GCC 12 at -O2 takes a literal put in front of a string for a possible overflow.
    std::string key(1, 'K');
    key += std::to_string(n);
    return key;
}

std::string tag_tree::text(node n) const {
    if (n == root) return "<Root>";
    return (nodes_[n].closing ? "</" : "<") + std::string(name(n)) + ">";
}

std::optional<tag_tree::node> tag_tree::find(std::string_view key) const {
    if (key == "Root") return root;
    if (key.size() < 2 || key[0] != 'K' || key[1] == '0') return std::nullopt;
    node n = 0;
    const auto [end, error] = std::from_chars(key.data() + 1, key.data() + key.size(), n);
    if (error != std::errc() || end != key.data() + key.size() || n == root || n >= nodes_.size()) return std::nullopt;
    return n;
}

tag_tree refresh_tag_tree(std::string_view text, const tag_dictionary& dictionary) {
    const regexp pattern(calculate_tag_inspector_pattern(dictionary), true, true, true);
    return tag_tree::build(text, pattern);
}

}  // namespace dravik
