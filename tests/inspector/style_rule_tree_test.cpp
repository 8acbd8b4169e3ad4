/*
 * Checks how refresh_style_tree turns the style blocks of a page into a tree of rules and
 * declarations. The expected side is a tree written by hand with node and root, a tree that
 * reference_tree builds with regular expressions from random text, or just a rule count for very
 * long input. Trees compare recursively through operator==, and PrintTo writes them out when a
 * comparison fails. Offsets are byte positions in the page, so a page string and its expected
 * numbers must change together.
 */
#include "inspector/style_rule_tree.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/regexp.h"

namespace dravik {

// A node and its subtree, one node a line, so a failing comparison shows the whole tree.
void PrintTo(const style_tree_node& node, std::ostream* out) {
    // The lambda receives itself as its last argument, because it cannot name its own auto
    // variable inside its initializer.
    auto print = [out](const style_tree_node& n, int depth, auto& self) -> void {
        *out << "\n" << std::string(static_cast<std::size_t>(depth) * 2, ' ') << n.key << " [" << n.text << "] @";
        if (n.offset) *out << *n.offset; else *out << "-";
        if (n.expanded) *out << " expanded";
        for (const style_tree_node& child : n.children) self(child, depth + 1, self);
    };
    print(node, 0, print);
}

// Kept outside the unnamed namespace so that argument-dependent lookup finds it from gtest and
// from the vector comparison of the children, which comes back here for each level of the tree.
bool operator==(const style_tree_node& a, const style_tree_node& b) {
    return a.key == b.key && a.text == b.text && a.offset == b.offset && a.expanded == b.expanded &&
           a.children == b.children;
}

namespace {

style_tree_node node(std::string key, std::string text, std::size_t offset, std::vector<style_tree_node> children = {},
                     bool expanded = false) {
    return {std::move(key), std::move(text), offset, expanded, std::move(children)};
}

style_tree_node root(std::vector<style_tree_node> rules, bool expanded = false) {
    return {"root", "ROOT", std::nullopt, expanded, std::move(rules)};
}

TEST(style_rule_tree, a_page_without_style_blocks_gives_the_root_alone) {
    // The text has the form of a rule, but rules count only inside a style block.
    EXPECT_EQ(refresh_style_tree("<p>body { color: red; }</p>"), root({}));
    EXPECT_EQ(refresh_style_tree(""), root({}));
}

TEST(style_rule_tree, rules_and_declarations_carry_keys_texts_and_offsets) {
    // Offsets:          0         1         2         3         4         5         6
    //                   0123456789012345678901234567890123456789012345678901234567890123456
    const std::string page = "<STYLE>\r\nbody { color: red; margin: 0 }\r\np {color:red}\r\n</style>";
    // The tag and line end take 9 bytes and "body " five more, so the brace is at 14, and the
    // first declaration carries that offset rather than its own. " margin: 0 " has no semicolon
    // and gets no node. The rule for p has no semicolon at all, so its whole body becomes one
    // node, with the index 0 left over from body.
    EXPECT_EQ(refresh_style_tree(page),
              root({node("c1", "body { color: red; margin: 0 }", 9, {node("csubmaval1_0", " color: red;", 14)}),
                    node("c2", "p {color:red}", 41, {node("csubmaval2_0", "color:red", 43)})}));
}

TEST(style_rule_tree, a_rule_without_declarations_takes_the_index_last_given_or_none) {
    const std::string page = "<style>\r\np {color:red}\r\na { x: 1; y: 2; z }\r\ni {font-style:italic}\r\n</style>";
    style_tree_node tree = refresh_style_tree(page);
    ASSERT_EQ(tree.children.size(), 3u);
    EXPECT_EQ(tree.children[0].children, std::vector<style_tree_node>{node("csubmaval1_", "color:red", 11)});
    // A declaration's position in the body is added to the brace's offset: " x: 1;" is six bytes
    // long, so " y: 2;" gets 26 + 6 = 32, one byte before its text. The trailing " z " is dropped.
    EXPECT_EQ(tree.children[1].children,
              (std::vector<style_tree_node>{node("csubmaval2_0", " x: 1;", 26), node("csubmaval2_1", " y: 2;", 32)}));
    EXPECT_EQ(tree.children[2].children,
              std::vector<style_tree_node>{node("csubmaval3_1", "font-style:italic", 47)});
}

TEST(style_rule_tree, line_breaks_and_tabs_leave_the_texts_but_not_the_offsets) {
    // The selector's line end and the blanks after it run up to "{" on the next line.
    const std::string page = "<style>\r\nh1\r\n{\r\n\tcolor: red;\r\n}\r\n</style>";
    EXPECT_EQ(refresh_style_tree(page),
              root({node("c1", "h1{color: red;}", 9, {node("csubmaval1_0", "color: red;", 13)})}));
}

TEST(style_rule_tree, a_selector_on_the_line_of_the_style_tag_takes_the_tag_into_the_rule) {
    // The accented letter takes two bytes, so the tag starts at 3. The tag's 23 bytes and the
    // three of "td " put the brace at 29.
    EXPECT_EQ(refresh_style_tree("x\xC3\xA9<style type=\"text/css\">td {padding:0}</style>"),
              root({node("c1", "<style type=\"text/css\">td {padding:0}", 3, {node("csubmaval1_", "padding:0", 29)})}));
}

TEST(style_rule_tree, rules_of_one_line_run_to_the_last_brace_of_that_line) {
    // The selector part reaches to the last opening brace of the line, so "a{x:1} b" is all
    // selector and x:1 gets no node. Its eight bytes after offset 8 put the brace at 16.
    EXPECT_EQ(refresh_style_tree("<style>\na{x:1} b{y:2}\n</style>"),
              root({node("c1", "a{x:1} b{y:2}", 8, {node("csubmaval1_", "y:2", 16)})}));
}

TEST(style_rule_tree, rules_number_on_across_blocks_and_the_last_rule_before_a_block_is_shown) {
    const std::string page = "<style>\na {b:1;}\nc {d:2;}\n</style><p><style>\ne {f:3;}\n</style><style>\n</style>";
    // The start of a later block expands the root and the last rule found so far: the second block
    // expands c2, and the third expands c3 although it holds no rule itself.
    EXPECT_EQ(refresh_style_tree(page),
              root({node("c1", "a {b:1;}", 8, {node("csubmaval1_0", "b:1;", 10)}),
                    node("c2", "c {d:2;}", 17, {node("csubmaval2_0", "d:2;", 19)}, true),
                    node("c3", "e {f:3;}", 45, {node("csubmaval3_0", "f:3;", 47)}, true)},
                   true));
}

TEST(style_rule_tree, an_unclosed_block_or_rule_gives_no_node) {
    EXPECT_EQ(refresh_style_tree("<style>\na {b:1;}\n"), root({}));
    EXPECT_EQ(refresh_style_tree("<style>\na {b:1;\n</style>"), root({}));
}

// The same tree built with the patterns as first written, which backtrack without bound on some
// texts: small random style sheets must give the same nodes.
style_tree_node reference_tree(std::string_view text) {
    auto strip = [](std::string_view s) {
        std::string out;
        for (char c : s)
            if (c != '\r' && c != '\n' && c != '\t') out += c;
        return out;
    };
    style_tree_node tree = root({});
    regexp blocks("\\<style[\\s\\S]+?\\<\\/style\\>", true, true, true);
    // The groups are selector, white space and body. The dot does not match a line break, so a
    // selector stays on one line, while the white space before the brace may cross lines.
    regexp rules("(.+)(\\s*){([\\s\\S]*?)}", true, true, true);
    regexp declarations("[\\s\\S]+?;", true, true, true);
    // The rule counter and the last index live outside both loops: rules number on across blocks,
    // and a rule without declarations reuses the index of an earlier one.
    std::size_t j = 0;
    std::string i_text;
    bool first = true;
    for (const regexp_match& block : blocks.execute(text)) {
        // This runs before the new block's rules are added, so the rule that expands belongs to an
        // earlier block. The check for children keeps back() off an empty vector.
        if (!first && !tree.children.empty()) tree.expanded = tree.children.back().expanded = true;
        first = false;
        for (const regexp_match& rule : rules.execute(block.value)) {
            std::string number = std::to_string(++j);
            style_tree_node r = node("c" + number, strip(rule.value), block.offset + rule.offset);
            // Uses the lengths of the raw groups, because the stripped texts no longer match
            // positions in the page.
            std::size_t brace = *r.offset + rule.submatches[0].value.size() + rule.submatches[1].value.size();
            auto found = declarations.execute(rule.submatches[2].value);
            for (std::size_t i = 0; i < found.size(); ++i) {
                i_text = std::to_string(i);
                r.children.push_back(node("csubmaval" + number + "_" + i_text, strip(found[i].value), brace + found[i].offset));
            }
            // A declaration needs at least one character before its semicolon, so the bodies of
            // "a{}" and "a{;}" both land here and give one node with the whole body.
            if (found.empty())
                r.children.push_back(node("csubmaval" + number + "_" + i_text, strip(rule.submatches[2].value), brace));
            tree.children.push_back(r);
        }
    }
    return tree;
}

TEST(style_rule_tree, random_style_sheets_give_the_nodes_of_the_patterns_as_first_written) {
    const char* const pieces[] = {"<style>", "</style>", "<STYLE x>", "a", "b c", " ", "  ", "\t", "\r\n", "\n",
                                  "{", "}", ";", ":", "\xC3\xA9", "<", ">"};
    // The fixed seed repeats the same texts on each run, so a failing round can be reproduced.
    std::mt19937 rng(20240610);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        std::size_t count = std::uniform_int_distribution<std::size_t>(0, 40)(rng);
        for (std::size_t k = 0; k < count; ++k)
            text += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(rng)];
        ASSERT_EQ(refresh_style_tree(text), reference_tree(text)) << "text: " << ::testing::PrintToString(text);
    }
}

// Texts on which the patterns as first written take quadratic time or worse: each must come
// back at once with the rules that are there.
TEST(style_rule_tree, long_lines_blanks_and_unclosed_rules_are_read_in_one_pass) {
    const std::size_t mb = 1 << 20;
    const std::string rule = "p {x:1;}\n";
    struct long_case {
        const char* name;
        std::string body;
        std::size_t rules;
    } cases[] = {
        {"line_without_brace", std::string(mb, 'a') + "\n}" + "\n" + rule, 1},
        {"blanks_before_no_brace", "a" + std::string(mb, ' ') + "\n}\n" + rule, 1},
        {"unclosed_rule_then_text", rule + "a {" + std::string(mb, 'b') + "\n", 1},
        {"unclosed_braces_on_one_line", "}\n" + rule + [] {
             std::string s;
             while (s.size() < (1u << 19)) s += "a { b; c; ";
             return s;
         }(), 1},
        {"body_without_semicolon", "a {" + std::string(mb, 'c') + "}\n" + rule, 2},
    };
    for (const long_case& c : cases) {
        style_tree_node tree = refresh_style_tree("<style>\n" + c.body + "</style>");
        EXPECT_EQ(tree.children.size(), c.rules) << c.name;
    }
    // After one closed block come 20,000 style tags without an end tag. A search for the end from
    // each of them would read to the end of the text every time.
    std::string many_open;
    for (int k = 0; k < 20000; ++k) many_open += "<style>\np {x:1;}\n";
    EXPECT_EQ(refresh_style_tree("<style>\n" + rule + "</style>" + many_open).children.size(), 1u);
}

}  // namespace
}  // namespace dravik
