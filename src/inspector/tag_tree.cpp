#include "inspector/tag_tree.h"

#include <charconv>

#include "inspector/tag_inspector_pattern.h"
#include "shared/implied_end_tags.h"

namespace dravik {

tag_tree::tag_tree() : nodes_(1), first_child_{0, 0} {}

tag_tree tag_tree::build(std::string_view text, const regexp& pattern) {
    tag_tree tree;
    // The list grows with the tags found, never by the "<" of the page: a page of nothing but "<"
    // holds no tag, and room for each would be many times the page.
    // The elements open where the scan stands, outermost first, and their names as the page
    // writes them. The innermost is where the next node goes.
    std::vector<node> open;
    open_elements open_names;
    const auto current = [&open] { return open.empty() ? root : open.back(); };
    const auto close_innermost = [&](std::size_t count) {
        open.resize(open.size() - count);
        open_names.pop(count);
    };
    pattern.scan_groups(text, [&](const std::vector<regexp_span>& groups) {
        // Exactly one group takes part in a match; a pattern with fewer groups adds nothing.
        std::size_t kind = 1;
        while (kind < groups.size() && !groups[kind].matched) ++kind;
        if (kind > 3 || kind >= groups.size()) return true;
        const std::string_view name = text.substr(groups[kind].offset, groups[kind].length);
        // A start tag first ends the elements HTML ends before it; an end tag ends the nearest
        // open element of its name and everything open inside it, and stands as that element's
        // last child. An end tag that no open element answers is shown where it stands.
        std::optional<std::size_t> ended_inside;
        if (kind != 3) {
            close_innermost(closed_by_start_tag(open_names, name));
        } else {
            ended_inside = open_names.inside_nearest(name);
            if (ended_inside) close_innermost(*ended_inside);
        }
        const node parent = current();
        const node added = static_cast<node>(tree.nodes_.size());
        tree.nodes_.push_back({groups[0].offset, parent, 0, tree.nodes_[parent].depth + 1,
                               static_cast<std::uint32_t>(tree.names_.size()),
                               static_cast<std::uint16_t>(name.size()), kind == 3});
        tree.names_.append(name);
        if (kind == 1) {
            open.push_back(added);
            open_names.push(name);
        } else if (ended_inside) {
            close_innermost(1);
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

std::optional<tag_tree> refresh_tag_tree(std::string_view text, const tag_dictionary& dictionary,
                                         regexp_watch* watch) {
    regexp pattern(calculate_tag_inspector_pattern(dictionary), true, true, true);
    pattern.set_watch(watch);
    tag_tree tree = tag_tree::build(text, pattern);
    if (pattern.last_stop().cancelled) return std::nullopt;
    return tree;
}

}  // namespace dravik
