#include "inspector/style_rule_tree.h"

#include "platform/regexp.h"
#include "shared/style_text_cuts.h"

namespace dravik {

namespace {

// A style block runs from "<style" to the first "</style>" after it.
constexpr const char* block_pattern = "\\<style[\\s\\S]+?\\<\\/style\\>";
// A rule is the rest of a line up to its last "{" (or, when only blanks and line ends lie between
// the line's end and a "{", the whole line), then the body up to the first "}". This is the rule
// "(.+)(\s*){([\s\S]*?)}" with the same matches, written so that no start position and no blank
// is tried more than a few times: a match can only begin at a line start or where the previous
// one ended, and the blanks before "{" are only tried at the line's end.
constexpr const char* rule_pattern = "(?:^|\\G)(.+)((?:\\n\\s*)?)\\{([^}]*)\\}";
constexpr const char* declaration_pattern = "[\\s\\S]+?;";

regexp searching(const char* pattern) { return regexp(pattern, true, true, true); }

std::string without_line_breaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r' && c != '\n' && c != '\t') out += c;
    return out;
}

style_tree_node leaf(std::string key, std::string_view text, std::size_t offset) {
    return style_tree_node{std::move(key), without_line_breaks(text), offset, false, {}};
}

}  // namespace

style_tree_node refresh_style_tree(std::string_view text) {
    style_tree_node root{"root", "ROOT", std::nullopt, false, {}};
    const regexp blocks = searching(block_pattern);
    const regexp rules = searching(rule_pattern);
    const regexp declarations = searching(declaration_pattern);

    std::size_t rule_number = 0;
    std::string last_declaration_index;
    bool first_block = true;
    for (const regexp_match& block : blocks.execute(through_last_style_end(text))) {
        if (!first_block && !root.children.empty()) {
            root.expanded = true;
            root.children.back().expanded = true;
        }
        first_block = false;
        for (const regexp_match& rule : rules.execute(through_last(block.value, '}'))) {
            const std::string number = std::to_string(++rule_number);
            style_tree_node node = leaf("c" + number, rule.value, block.offset + rule.offset);
            const std::size_t brace = *node.offset + rule.submatches[0].value.size() + rule.submatches[1].value.size();
            const std::string& body = rule.submatches[2].value;
            const std::vector<regexp_match> found = declarations.execute(through_last(body, ';'));
            for (std::size_t i = 0; i < found.size(); ++i) {
                last_declaration_index = std::to_string(i);
                node.children.push_back(leaf("csubmaval" + number + "_" + last_declaration_index, found[i].value,
                                             brace + found[i].offset));
            }
            if (found.empty())
                node.children.push_back(leaf("csubmaval" + number + "_" + last_declaration_index, body, brace));
            root.children.push_back(std::move(node));
        }
    }
    return root;
}

}  // namespace dravik
