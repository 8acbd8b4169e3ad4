/*
 * Checks the tree that refresh_tag_tree builds from markup, and the functions that turn a node's
 * stored offset into a caret position. Most tree cases compare a one-line outline, in which the
 * key K with a number follows the order of the tags in the text. Further tests check that keys,
 * parents, rows and depths agree with each other and that very deep nesting works. Caret results
 * are byte positions, held within the text and off the middle of a character.
 */
#include "inspector/tag_tree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "inspector/tree_positions.h"

namespace dravik {
namespace {

// The tree written out: each node as key, text and offset, its children in brackets.
std::string outline(const tag_tree& tree, tag_tree::node n = tag_tree::root) {
    // The root stands for no tag, so it is written without an offset.
    std::string out = tree.key(n) + " " + tree.text(n);
    if (n != tag_tree::root) out += "@" + std::to_string(tree.offset(n));
    const auto children = tree.children(n);
    if (children.empty()) return out;
    out += " [";
    // Recurses once per level, so it suits the small cases here; the test with 200,000 levels asks
    // the tree directly instead.
    for (std::size_t i = 0; i < children.size(); ++i) out += (i ? ", " : "") + outline(tree, children[i]);
    return out + "]";
}

tag_tree built(std::string_view text) {
    // The dictionary is built once and shared by all calls.
    static const std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();
    return refresh_tag_tree(text, *dictionary).value();
}

struct tree_case {
    const char* name;
    // A std::string rather than a character pointer, because one case holds a zero byte and gives
    // its length of 11 explicitly.
    std::string text;
    std::string tree;
};

std::ostream& operator<<(std::ostream& out, const tree_case& c) { return out << c.name; }

class tag_tree_nesting : public ::testing::TestWithParam<tree_case> {};

TEST_P(tag_tree_nesting, builds_the_outline_of_the_text) { EXPECT_EQ(outline(built(GetParam().text)), GetParam().tree); }

// A start tag whose name has an end tag opens an element; an end tag closes the nearest open one
// of its name and becomes its last child. In "<div><p><b>x</div><i>" the end tag passes over b and
// p, K4 goes under the div, and K5 under the root. Matching follows the tag pattern alone: in
// "<script>if(a<b c)</script>" the match from "<b" runs on to just before the last ">", so the
// script's end tag gives no node.
INSTANTIATE_TEST_SUITE_P(
    table, tag_tree_nesting,
    ::testing::Values(
        tree_case{"elements_nest_and_end_tags_close_them", "<html><body><p>A<br>B</p></body></html>",
                  "Root <Root> [K1 <html>@0 [K2 <body>@6 [K3 <p>@12 [K4 <br>@16, K5 </p>@21], K6 </body>@25], "
                  "K7 </html>@32]]"},
        tree_case{"an_end_tag_is_the_last_child_of_its_element",
                  "<html><head><title>Hello World</title></head></html>",
                  "Root <Root> [K1 <html>@0 [K2 <head>@6 [K3 <title>@12 [K4 </title>@30], K5 </head>@38], "
                  "K6 </html>@45]]"},
        tree_case{"empty_text", "", "Root <Root>"},
        tree_case{"unknown_tags_and_odd_forms", "<foo><!DOCTYPE html><br/></b >", "Root <Root> [K1 </b>@25]"},
        tree_case{"a_blank_before_the_slash", "<br />", "Root <Root> [K1 <br>@0]"},
        tree_case{"case_as_written_and_closed_in_any_case", "<TABLE></table><p>",
                  "Root <Root> [K1 <TABLE>@0 [K2 </table>@7], K3 <p>@15]"},
        tree_case{"an_end_tag_ends_the_nearest_open_element_of_its_name_and_all_inside_it", "<div><p><b>x</div><i>",
                  "Root <Root> [K1 <div>@0 [K2 <p>@5 [K3 <b>@8], K4 </div>@12], K5 <i>@18]"},
        tree_case{"white_space_before_the_close_of_an_end_tag", "<HTML><TITLE>T</TITLE\n><BODY>x</BODY\r\n  ></HTML >",
                  "Root <Root> [K1 <HTML>@0 [K2 <TITLE>@6 [K3 </TITLE>@14], K4 <BODY>@23 [K5 </BODY>@30], "
                  "K6 </HTML>@41]]"},
        tree_case{"a_paragraph_ends_where_a_block_or_another_paragraph_begins", "<div><p>a<p>b<ul><li>c</ul></div>",
                  "Root <Root> [K1 <div>@0 [K2 <p>@5, K3 <p>@9, K4 <ul>@13 [K5 <li>@17, K6 </ul>@22], "
                  "K7 </div>@27]]"},
        tree_case{"list_items_and_definitions_end_at_the_next_one", "<ul><li>a<li>b<ol><li>c</ol></ul><dl><dt>t<dd>d<dt>u</dl>",
                  "Root <Root> [K1 <ul>@0 [K2 <li>@4, K3 <li>@9 [K4 <ol>@14 [K5 <li>@18, K6 </ol>@23]], "
                  "K7 </ul>@28], K8 <dl>@33 [K9 <dt>@37, K10 <dd>@42, K11 <dt>@47, K12 </dl>@52]]"},
        tree_case{"rows_cells_and_options_end_at_the_next_one",
                  "<table><thead><tr><th>h<tbody><tr><td>a<td>b<tr><td>c</table><select><option>x<option>y</select>",
                  "Root <Root> [K1 <table>@0 [K2 <thead>@7 [K3 <tr>@14 [K4 <th>@18]], K5 <tbody>@23 [K6 <tr>@30 "
                  "[K7 <td>@34, K8 <td>@39], K9 <tr>@44 [K10 <td>@48]], K11 </table>@53], K12 <select>@61 "
                  "[K13 <option>@69, K14 <option>@78, K15 </select>@87]]"},
        tree_case{"an_end_tag_without_element_goes_under_the_root", "</b><p>",
                  "Root <Root> [K1 </b>@0, K2 <p>@4]"},
        tree_case{"after_the_root_took_the_place_back_an_unmatched_end_tag_stays_there", "<b><i></i></b></b>",
                  "Root <Root> [K1 <b>@0 [K2 <i>@3 [K3 </i>@6], K4 </b>@10], K5 </b>@14]"},
        tree_case{"a_comment_ends_at_its_first_close", "<!-- a > <b> -->", "Root <Root> [K1 <!-->@0, K2 <b>@9]"},
        tree_case{"script_text_is_matched_like_any_other", "<script>if(a<b c)</script>",
                  "Root <Root> [K1 <script>@0 [K2 <b>@12]]"},
        tree_case{"a_start_tag_swallows_up_to_the_next_close", "<p class=x <b>", "Root <Root> [K1 <p>@0]"},
        tree_case{"offsets_are_bytes", "<p>\xC3\xA9</p>", "Root <Root> [K1 <p>@0 [K2 </p>@5]]"},
        tree_case{"bytes_that_are_no_text", std::string("\xFF\x00<b>\xC3</b>\x80", 11),
                  "Root <Root> [K1 <b>@2 [K2 </b>@6]]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(tag_tree, keys_parents_and_rows_fit_the_children) {
    const tag_tree tree = built("<html><body><p>A<br>B</p></body></html>");
    // Seven tags and the root.
    ASSERT_EQ(tree.size(), 8u);
    // Starts at 1 because the root has no parent to check against.
    for (tag_tree::node n = 1; n < tree.size(); ++n) {
        const auto siblings = tree.children(tree.parent(n));
        ASSERT_LT(tree.row(n), siblings.size());
        EXPECT_EQ(siblings[tree.row(n)], n);
        EXPECT_EQ(tree.depth(n), tree.depth(tree.parent(n)) + 1);
        EXPECT_EQ(tree.find(tree.key(n)), n);
    }
    EXPECT_EQ(tree.find("Root"), tag_tree::root);
    // Only the exact form of an existing key is found. K0 does not reach the root, K8 is one past
    // the last node, K01 has a leading zero, and the long number does not fit in 32 bits, so it
    // must not wrap round to a node.
    for (const char* missing : {"K0", "K8", "K01", "K", "k1", "K1x", "K99999999999", ""})
        EXPECT_EQ(tree.find(missing), std::nullopt) << missing;
}

TEST(tag_tree, nests_two_hundred_thousand_open_elements_without_recursion) {
    std::string text;
    for (int i = 0; i < 200000; ++i) text += "<div>";
    const tag_tree tree = built(text);
    ASSERT_EQ(tree.size(), 200001u);
    // Nodes are numbered in text order from 1, so the last tag's node equals the count of tags.
    const tag_tree::node last = 200000;
    EXPECT_EQ(tree.depth(last), 200000u);
    // Each "<div>" is five bytes long, so the last one starts five before the end.
    EXPECT_EQ(tree.offset(last), text.size() - 5);
    EXPECT_EQ(tree.key(last), "K200000");
    EXPECT_EQ(tree.children(last - 1).size(), 1u);
}

TEST(tag_tree, a_click_lands_inside_the_tag_or_where_the_text_now_ends) {
    const std::string text = "<html><head><title>Hello World</title></head></html>";
    // The caret goes two bytes past the stored offset, which for an end tag is just behind "</".
    EXPECT_EQ(tag_node_caret(text, 30), 32u) << "directly before the t of </title>";
    EXPECT_EQ(tag_node_caret("<p>\xC3\xA9</p>", 5), 7u);
    EXPECT_EQ(tag_node_caret("<p>", 30), 3u) << "the text shrank";
    EXPECT_EQ(tag_node_caret("ab\xE2\x82\xAC", 0), 2u);
    // 1 + 2 = 3 falls inside the three-byte character at 1 to 3, so the caret moves back to its
    // first byte.
    EXPECT_EQ(tag_node_caret("a\xE2\x82\xACz", 1), 1u) << "never inside a character";
}

TEST(tree_positions, a_style_node_steps_over_tabs_and_line_ends_but_not_blanks) {
    const std::string text = "{\r\n\t color";
    // One byte past the offset steps over the brace, then the line end and the tab are skipped, 1
    // + 3 = 4; the blank at 4 stops it.
    EXPECT_EQ(style_node_caret(text, 0), 4u);
    EXPECT_EQ(style_node_caret("ab", 0), 1u);
    EXPECT_EQ(style_node_caret("a\r\n", 0), 3u) << "the end of the text";
    EXPECT_EQ(style_node_caret("a", 40), 1u);
    EXPECT_EQ(style_node_caret("\xC3\xA9x", 0), 0u) << "inside a character: its first byte";
    // A stored position is used as it is, with nothing stepped over, and is cut to the length of
    // the text.
    EXPECT_EQ(caret_for_stored_position("abc", 2), 2u);
    EXPECT_EQ(caret_for_stored_position("abc", 9), 3u);
}

}  // namespace
}  // namespace dravik
