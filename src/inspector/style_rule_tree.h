// The tree of the style rules of a page: one node per rule of its style blocks, under it one node
// per declaration. Each node carries the byte offset a click on it moves the caret to.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravik {

struct style_tree_node {
    std::string key;
    std::string text;
    std::optional<std::size_t> offset;  // none for the root
    bool expanded = false;
    std::vector<style_tree_node> children;
};

// Reads every style block of `text` (found in any case) and answers the root "ROOT" (key
// "root") with one child per rule, keyed "c" and the rule's running number over all blocks,
// whose text is the rule as written and whose offset is where the rule's match begins. Under
// each rule, per declaration ended by ";", a node keyed "csubmaval<rule>_<index>" at the offset
// of the byte before the declaration; a rule without any ";" gets one node holding all of its
// body, at its "{", whose index part repeats the last index given to a declaration node ("" when
// none was). CR, LF and tab are left out of every node text. Before each block after the first,
// the rule that received the previous node is expanded, with the root. Linear in the text.
style_tree_node refresh_style_tree(std::string_view text);

}  // namespace dravik
