// The side panel's tag tree as a flat list of nodes: one per match of the tag pattern, nested as
// start and end tags pair up. Nothing here recurses, however deep the tags nest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/regexp.h"
#include "shared/tag_dictionary.h"

namespace dravik {

class tag_tree {
public:
    // Node 0 is the root; node k (k >= 1) is the k-th match in text order.
    using node = std::uint32_t;
    static constexpr node root = 0;

    // The root alone.
    tag_tree();

    // The root and one node per match of `pattern` over `text` (the pattern's groups: 1 a start
    // tag of an element with an end tag, 2 a tag without end tag, 3 the name in an end tag).
    // The nodes nest as a browser nests the elements: a start tag of the first kind becomes the
    // node later ones go under until its element ends; an end tag ends the nearest open element
    // of its name (ASCII case aside) and everything open inside it, and goes under that element
    // as its last child; a start tag first ends the elements HTML ends before it (an open "p",
    // "li", "dt", "dd", "option", row, cell or row group). An end tag no open element answers
    // goes under the innermost open one and ends nothing.
    static tag_tree build(std::string_view text, const regexp& pattern);

    std::size_t size() const { return nodes_.size(); }
    // "Root" or "K" and the node's number.
    std::string key(node n) const;
    // "<Root>", "<name>" or "</name>", the name as the text wrote it.
    std::string text(node n) const;
    // The offset of the tag's "<" in the text the tree was built from; 0 for the root.
    std::size_t offset(node n) const { return nodes_[n].offset; }
    node parent(node n) const { return nodes_[n].parent; }
    // The node's place among its parent's children; 0 for the root.
    std::size_t row(node n) const { return nodes_[n].row; }
    // 0 for the root, 1 for its children, and so on.
    std::size_t depth(node n) const { return nodes_[n].depth; }
    std::span<const node> children(node n) const {
        return {children_.data() + first_child_[n], children_.data() + first_child_[n + 1]};
    }
    // The node a key names, if this tree has it.
    std::optional<node> find(std::string_view key) const;

private:
    struct entry {
        std::size_t offset = 0;
        node parent = root;
        std::uint32_t row = 0;
        std::uint32_t depth = 0;
        std::uint32_t name_at = 0;  // in names_
        std::uint16_t name_length = 0;
        bool closing = false;
    };

    std::string_view name(node n) const { return std::string_view(names_).substr(nodes_[n].name_at, nodes_[n].name_length); }
    // Lays the children out in one array, each node's in text order, from the parents alone.
    void index_children();

    std::vector<entry> nodes_;
    // Every node's tag name, one after another.
    std::string names_;
    std::vector<std::uint32_t> first_child_;
    std::vector<node> children_;
};

// Compiles the tag pattern afresh from `dictionary` (global, ignore case, multiline) and builds
// the tree of `text` with it: what the Refresh button does. With a watch the build reports how far
// it has read and hears a Cancel, and answers nothing when cancelled.
std::optional<tag_tree> refresh_tag_tree(std::string_view text, const tag_dictionary& dictionary,
                                         regexp_watch* watch = nullptr);

}  // namespace dravik
