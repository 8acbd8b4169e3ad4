/*
 * Checks a two-level tree of options and option groups, and the option lines written from it. A
 * place is a top-level index with an optional child index; as these are positions, they can shift
 * when the tree changes, so adding, moving and dropping return where the node ended up. A node's
 * tag holds its kind, a bar and its finished markup. The lines come from walking the tree and
 * writing that markup, and the walk itself adds the end tags of groups. Several tests start from
 * one sample tree and compare the whole output after a change.
 */
#include "builders/option_list_tree.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

std::string option_tag(std::string_view text) { return "<option>" + std::string(text) + "</option>"; }
// The label goes in unescaped, so callers keep to plain letters. The blank before the closing
// bracket is repeated in the expected strings below.
std::string optgroup_tag(std::string_view label) { return "<optgroup label=\"" + std::string(label) + "\" >"; }

// Derives the markup from the text, so that a test names an option once and the two cannot
// disagree.
list_place add_option(option_list_tree& tree, std::optional<list_place> selected, std::string_view text) {
    return tree.add_option(selected, text, option_tag(text));
}

// A, G[C, D], B, H[]: two top-level options, a group with two options and an empty group.
option_list_tree sample_tree() {
    option_list_tree tree;
    add_option(tree, std::nullopt, "A");
    // A group is added without a selection and goes last at the top level. Its returned place then
    // serves as the selection that puts C inside it.
    const list_place g = tree.add_group("G", optgroup_tag("G"));
    add_option(tree, g, "C");
    // Selecting C, at {1, 0}, puts D right after it. Selecting the group would give the same
    // result here, since C is its last option.
    add_option(tree, list_place{1, 0}, "D");
    add_option(tree, std::nullopt, "B");
    tree.add_group("H", optgroup_tag("H"));
    return tree;
}

// An option inside a group is followed by a line end, and a top-level one is not. G gets an end
// tag because it has options; H has none, so its start tag stands alone.
const std::string sample_lines = "<option>A</option><optgroup label=\"G\" ><option>C</option>\r\n<option>D</option>\r\n"
                                 "</optgroup>\r\n<option>B</option><optgroup label=\"H\" >";

TEST(list_node_tag, the_kind_ends_at_the_first_bar_and_the_markup_keeps_later_bars) {
    EXPECT_EQ(list_node_kind("option|<option value=\"a|b\" >x|y</option>"), "option");
    // Splitting at the last bar, or at each of them, would cut the markup inside "a|b" or "x|y".
    EXPECT_EQ(list_node_attributes("option|<option value=\"a|b\" >x|y</option>"), "<option value=\"a|b\" >x|y</option>");
    EXPECT_EQ(list_node_kind("optiongroup|"), "optiongroup");
    EXPECT_EQ(list_node_attributes("optiongroup|"), "");
    // Text without a bar has no markup part, so the result is empty and not the whole text.
    EXPECT_EQ(list_node_attributes("no bar"), "");
}

TEST(option_lines, follow_the_tree_order_and_close_only_groups_that_have_options) {
    option_list_tree empty;
    EXPECT_EQ(calculate_options_html(empty), "");

    EXPECT_EQ(calculate_options_html(sample_tree()), sample_lines);

    option_list_tree same_text;
    // Two nodes with equal text and tag must both be written, so the walk cannot tell nodes apart
    // by their content.
    add_option(same_text, std::nullopt, "X");
    add_option(same_text, std::nullopt, "X");
    EXPECT_EQ(calculate_options_html(same_text), option_tag("X") + option_tag("X"));

    option_list_tree last_group;
    const list_place g = last_group.add_group("G", optgroup_tag("G"));
    add_option(last_group, g, "C");
    // The end tag is due to G having an option and does not wait for a following top-level node,
    // so a group in last position is closed too.
    EXPECT_EQ(calculate_options_html(last_group), optgroup_tag("G") + option_tag("C") + "\r\n</optgroup>\r\n");
}

TEST(adding, places_a_node_by_what_is_selected) {
    option_list_tree tree = sample_tree();
    // The shown text gets the prefix "Group:", while the tag keeps the markup exactly as it was
    // passed in.
    EXPECT_EQ(tree.at({1, std::nullopt}).text, "Group:G");
    EXPECT_TRUE(tree.at({1, std::nullopt}).is_group());
    EXPECT_EQ(tree.at({1, std::nullopt}).tag, "optiongroup|" + optgroup_tag("G"));
    EXPECT_EQ(tree.at({0, std::nullopt}).tag, "option|" + option_tag("A"));

    struct placement {
        const char* name;
        std::optional<list_place> selected;
        list_place expected;
        std::string lines;
    };
    // The sample's top level runs from 0 to 3, so an add with no selection lands at 4. G already
    // holds C and D, so with G selected N becomes its child 2. With A at 0 selected, N takes 1 and
    // pushes G to 2.
    const placement cases[] = {
        {"nothing selected: last at the top level", std::nullopt, {4, std::nullopt}, sample_lines + option_tag("N")},
        {"a group selected: its last option", list_place{1, std::nullopt}, {1, 2},
         "<option>A</option><optgroup label=\"G\" ><option>C</option>\r\n<option>D</option>\r\n<option>N</option>\r\n"
         "</optgroup>\r\n<option>B</option><optgroup label=\"H\" >"},
        {"an empty group selected: its first option", list_place{3, std::nullopt}, {3, 0},
         sample_lines + option_tag("N") + "\r\n</optgroup>\r\n"},
        {"a top-level option selected: right after it", list_place{0, std::nullopt}, {1, std::nullopt},
         "<option>A</option><option>N</option><optgroup label=\"G\" ><option>C</option>\r\n<option>D</option>\r\n"
         "</optgroup>\r\n<option>B</option><optgroup label=\"H\" >"},
        {"an option in a group selected: right after it in the group", list_place{1, 0}, {1, 1},
         "<option>A</option><optgroup label=\"G\" ><option>C</option>\r\n<option>N</option>\r\n<option>D</option>\r\n"
         "</optgroup>\r\n<option>B</option><optgroup label=\"H\" >"},
    };
    for (const placement& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh tree, because an add shifts the places that the next case counts
        // on.
        option_list_tree t = sample_tree();
        const list_place placed = add_option(t, c.selected, "N");
        EXPECT_EQ(placed, c.expected);
        // Reading the node back shows that the returned place is counted in the tree after the
        // insertion.
        EXPECT_EQ(t.at(placed).text, "N");
        EXPECT_EQ(calculate_options_html(t), c.lines);
    }
}

TEST(adding, an_option_after_a_new_group_goes_into_it_because_the_group_is_selected) {
    option_list_tree tree;
    tree.add_option(std::nullopt, "A", "<option value=\"1\" >A</option>");
    const list_place g = tree.add_group("G", optgroup_tag("G"));
    // The selection is an argument of the call, so passing g here stands for the new group being
    // selected in the dialog.
    tree.add_option(g, "C", option_tag("C"));
    EXPECT_EQ(calculate_options_html(tree),
              "<option value=\"1\" >A</option><optgroup label=\"G\" ><option>C</option>\r\n</optgroup>\r\n");
}

TEST(removing, takes_a_group_with_its_options_and_ignores_a_place_that_is_not_there) {
    option_list_tree tree = sample_tree();
    tree.remove({1, std::nullopt});
    EXPECT_EQ(calculate_options_html(tree), "<option>A</option><option>B</option><optgroup label=\"H\" >");
    // A has no children, so {0, 5} names nothing, and 9 is past the last top-level node. The child
    // index must not be dropped, or A itself would be removed.
    tree.remove({0, 5});
    tree.remove({9, std::nullopt});
    EXPECT_EQ(calculate_options_html(tree), "<option>A</option><option>B</option><optgroup label=\"H\" >");
    tree.remove({0, std::nullopt});
    EXPECT_EQ(calculate_options_html(tree), "<option>B</option><optgroup label=\"H\" >");
}

TEST(moving, steps_within_a_level_and_stops_at_its_ends) {
    struct move_case {
        const char* name;
        list_place from;
        list_move direction;
        list_place expected;
        std::string lines;
    };
    // A move swaps the node with its neighbour on the same level: G going up from 1 takes 0, and A
    // takes 1. At either end the old place is returned and the tree stays as it was, so a child at
    // the edge of its group does not step out of it.
    const move_case cases[] = {
        {"first top-level node up: unchanged", {0, std::nullopt}, list_move::up, {0, std::nullopt}, sample_lines},
        {"last top-level node down: unchanged", {3, std::nullopt}, list_move::down, {3, std::nullopt}, sample_lines},
        {"first option of a group up: stays in the group", {1, 0}, list_move::up, {1, 0}, sample_lines},
        {"last option of a group down: stays in the group", {1, 1}, list_move::down, {1, 1}, sample_lines},
        {"an option down inside its group", {1, 0}, list_move::down, {1, 1},
         "<option>A</option><optgroup label=\"G\" ><option>D</option>\r\n<option>C</option>\r\n"
         "</optgroup>\r\n<option>B</option><optgroup label=\"H\" >"},
        {"a group up with its options", {1, std::nullopt}, list_move::up, {0, std::nullopt},
         "<optgroup label=\"G\" ><option>C</option>\r\n<option>D</option>\r\n</optgroup>\r\n"
         "<option>A</option><option>B</option><optgroup label=\"H\" >"},
        {"a group down with its options", {1, std::nullopt}, list_move::down, {2, std::nullopt},
         "<option>A</option><option>B</option><optgroup label=\"G\" ><option>C</option>\r\n<option>D</option>\r\n"
         "</optgroup>\r\n<optgroup label=\"H\" >"},
    };
    for (const move_case& c : cases) {
        SCOPED_TRACE(c.name);
        option_list_tree tree = sample_tree();
        EXPECT_EQ(tree.move_list_node(c.from, c.direction), c.expected);
        EXPECT_EQ(calculate_options_html(tree), c.lines);
    }
}

TEST(moving, a_moved_group_keeps_its_tag_and_text_and_shows_collapsed) {
    option_list_tree tree = sample_tree();
    // Without this the later check for a collapsed group would prove nothing, as the group might
    // have started that way.
    ASSERT_TRUE(tree.at({1, std::nullopt}).expanded);
    // The node must be looked up at the returned place: after the move the order is A, B, G, H, so
    // the old place now names B.
    const list_place moved = tree.move_list_node({1, std::nullopt}, list_move::down);
    const list_node& g = tree.at(moved);
    EXPECT_EQ(g.text, "Group:G");
    EXPECT_EQ(g.tag, "optiongroup|" + optgroup_tag("G"));
    EXPECT_FALSE(g.expanded);
    // Stops the test on a wrong size, so that the indexing below cannot run past the end.
    ASSERT_EQ(g.children.size(), 2u);
    EXPECT_EQ(g.children[0].text, "C");
    EXPECT_EQ(g.children[1].tag, "option|" + option_tag("D"));
}

TEST(dropping, options_land_before_the_target_and_groups_before_its_top_level_node) {
    struct drop_case {
        const char* name;
        list_place dragged;
        list_place target;
        // The place counted after the dragged node has left its old position, or empty when the
        // drop changes nothing.
        std::optional<list_place> landed;
        std::string lines;
    };
    // G with both its options as one block, for the cases that leave it whole.
    const std::string g_cd = "<optgroup label=\"G\" ><option>C</option>\r\n<option>D</option>\r\n</optgroup>\r\n";
    // Taking out a top-level node moves the later ones down by one. A dragged from 0 onto C at {1,
    // 0} lands at {0, 0}, because G is then at 0, and G dragged from 1 onto H at 3 lands at 2. An
    // earlier target keeps its index, so B dragged from 2 onto A lands at 0. Groups do not nest,
    // so H dropped on D goes before D's group, at 1.
    const drop_case cases[] = {
        {"top-level option onto an option in a group: into the group before it", {0, std::nullopt}, {1, 0},
         list_place{0, 0},
         "<optgroup label=\"G\" ><option>A</option>\r\n<option>C</option>\r\n<option>D</option>\r\n</optgroup>\r\n"
         "<option>B</option><optgroup label=\"H\" >"},
        {"option onto an earlier option of its group", {1, 1}, {1, 0}, list_place{1, 0},
         "<option>A</option><optgroup label=\"G\" ><option>D</option>\r\n<option>C</option>\r\n</optgroup>\r\n"
         "<option>B</option><optgroup label=\"H\" >"},
        {"option onto the next option of its group: before it, where it stood", {1, 0}, {1, 1}, list_place{1, 0},
         sample_lines},
        {"option in a group onto a top-level option: out of the group", {1, 0}, {2, std::nullopt},
         list_place{2, std::nullopt},
         "<option>A</option><optgroup label=\"G\" ><option>D</option>\r\n</optgroup>\r\n<option>C</option>"
         "<option>B</option><optgroup label=\"H\" >"},
        {"option onto its own group: before the group, at the top level", {1, 0}, {1, std::nullopt},
         list_place{1, std::nullopt},
         "<option>A</option><option>C</option><optgroup label=\"G\" ><option>D</option>\r\n</optgroup>\r\n"
         "<option>B</option><optgroup label=\"H\" >"},
        {"top-level option onto an earlier top-level option", {2, std::nullopt}, {0, std::nullopt},
         list_place{0, std::nullopt}, "<option>B</option><option>A</option>" + g_cd + "<optgroup label=\"H\" >"},
        {"top-level option onto an empty group: before it", {0, std::nullopt}, {3, std::nullopt},
         list_place{2, std::nullopt}, g_cd + "<option>B</option><option>A</option><optgroup label=\"H\" >"},
        {"group onto a top-level option: before it", {1, std::nullopt}, {0, std::nullopt}, list_place{0, std::nullopt},
         g_cd + "<option>A</option><option>B</option><optgroup label=\"H\" >"},
        {"group onto a later group", {1, std::nullopt}, {3, std::nullopt}, list_place{2, std::nullopt},
         "<option>A</option><option>B</option>" + g_cd + "<optgroup label=\"H\" >"},
        {"empty group onto an option of another group: before that group", {3, std::nullopt}, {1, 1},
         list_place{1, std::nullopt}, "<option>A</option><optgroup label=\"H\" >" + g_cd + "<option>B</option>"},
        {"group onto itself: nothing changes", {1, std::nullopt}, {1, std::nullopt}, std::nullopt, sample_lines},
        {"group onto one of its own options: nothing changes", {1, std::nullopt}, {1, 1}, std::nullopt, sample_lines},
        {"option onto itself: nothing changes", {1, 1}, {1, 1}, std::nullopt, sample_lines},
        {"a place that is not there: nothing changes", {7, std::nullopt}, {0, std::nullopt}, std::nullopt,
         sample_lines},
    };
    for (const drop_case& c : cases) {
        SCOPED_TRACE(c.name);
        option_list_tree tree = sample_tree();
        EXPECT_EQ(tree.drop(c.dragged, c.target), c.landed);
        // A refused drop must leave the output equal to the untouched sample, so the lines are
        // compared in those cases too.
        EXPECT_EQ(calculate_options_html(tree), c.lines);
        // Two levels always: every top-level option is childless and every child is an option.
        for (const list_node& node : tree.nodes()) {
            if (!node.is_group()) {
                EXPECT_TRUE(node.children.empty());
            }
            for (const list_node& child : node.children) {
                // A group that had landed inside another group would show up here by its kind.
                EXPECT_EQ(list_node_kind(child.tag), "option");
                EXPECT_TRUE(child.children.empty());
            }
        }
    }
}

TEST(dropping, the_only_option_dragged_out_leaves_its_group_without_an_end_tag) {
    option_list_tree tree;
    const list_place g = tree.add_group("G", optgroup_tag("G"));
    add_option(tree, g, "C");
    add_option(tree, std::nullopt, "A");
    // C leaves G, which stays at 0, and takes 1, the place of its target A, which moves to 2. The
    // extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(tree.drop({0, 0}, {1, std::nullopt}), (list_place{1, std::nullopt}));
    // With its last option gone, G is written like the empty H of the sample, as a start tag
    // alone.
    EXPECT_EQ(calculate_options_html(tree), optgroup_tag("G") + option_tag("C") + option_tag("A"));
}

TEST(dropping, a_dropped_group_keeps_its_text_tag_and_options) {
    option_list_tree tree = sample_tree();
    const std::optional<list_place> landed = tree.drop({1, std::nullopt}, {0, std::nullopt});
    // Ends the test when the drop was refused, before the empty optional is dereferenced.
    ASSERT_TRUE(landed);
    const list_node& g = tree.at(*landed);
    EXPECT_EQ(g.text, "Group:G");
    EXPECT_EQ(g.tag, "optiongroup|" + optgroup_tag("G"));
    ASSERT_EQ(g.children.size(), 2u);
    EXPECT_EQ(g.children[0].text, "C");
    EXPECT_EQ(g.children[1].text, "D");
}

}  // namespace
}  // namespace dravik
