// The drop-down menu's tree: where Add Item and Add Submenu put the new item, what Delete selects
// next, and moves that keep a whole subtree.
#include "builders/dropdown_menu_tree.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

// The tree as text: item texts, a submenu as "[...]" of its items.
std::string shape(const std::vector<dropdown_node>& level) {
    // Recursion gives the nesting: a submenu adds brackets around its items, and an item is
    // followed directly by its children's text. Item D whose submenu holds E and F therefore reads
    // "D[E F]". The blank goes only between neighbours, and a submenu's own text is left out.
    std::string out;
    for (const dropdown_node& node : level) {
        if (!out.empty()) out += ' ';
        out += node.is_item() ? node.text : "[" + shape(node.children) + "]";
        if (node.is_item() && !node.children.empty()) out += shape(node.children);
    }
    return out;
}

// Gives each test an empty tree. name() also sets the link to the text plus ".html", which later
// lets a test tell whether a moved node kept its link.
struct dropdown_tree : ::testing::Test {
    dropdown_menu_tree tree;
    // An item that `path` selects gets the text `text`.
    void name(const node_path& path, const std::string& text) { ASSERT_TRUE(tree.set_item(path, text, text + ".html")); }
};

TEST_F(dropdown_tree, add_item_goes_last_at_the_top_right_after_a_selected_item_or_last_into_a_selected_submenu) {
    EXPECT_EQ(tree.add_item(std::nullopt), (node_path{0}));
    name({0}, "A");
    EXPECT_EQ(tree.add_item(std::nullopt), (node_path{1}));
    name({1}, "C");
    // A path lists child positions from the top down. The new item takes position 1 behind A, and
    // C is pushed from 1 to 2, so the following name() call labels the new item and not C.
    EXPECT_EQ(tree.add_item(node_path{0}), (node_path{1}));
    name({1}, "B");
    EXPECT_EQ(shape(tree.top()), "A B C");
    EXPECT_EQ(tree.at({1})->text, "B");
    EXPECT_TRUE(tree.at({1})->expanded);

    const node_path parent = tree.add_submenu(node_path{2});
    EXPECT_EQ(parent, (node_path{3}));
    name(parent, "D");
    // {3, 0} is the submenu under item 3, so the new item goes into it and not beside it: first as
    // {3, 0, 0}, then behind that one as {3, 0, 1}.
    EXPECT_EQ(tree.add_item(node_path{3, 0}), (node_path{3, 0, 0}));
    name({3, 0, 0}, "E");
    EXPECT_EQ(tree.add_item(node_path{3, 0}), (node_path{3, 0, 1}));
    name({3, 0, 1}, "F");
    EXPECT_EQ(shape(tree.top()), "A B C D[E F]");
}

TEST_F(dropdown_tree, add_submenu_makes_an_item_with_an_empty_visible_submenu_and_never_gives_one_to_the_selected_item) {
    tree.add_item(std::nullopt);
    name({0}, "A");
    // The result is the path of the new item, not of its submenu; the submenu is the item's only
    // child, at {1, 0}.
    const node_path b = tree.add_submenu(node_path{0});
    EXPECT_EQ(b, (node_path{1}));
    EXPECT_TRUE(tree.at({0})->children.empty()) << "the selected item gets no submenu";
    const dropdown_node& item = *tree.at(b);
    EXPECT_EQ(item.text, "Item");
    EXPECT_TRUE(item.expanded);
    ASSERT_EQ(item.children.size(), 1u);
    EXPECT_EQ(item.children[0].kind, dropdown_node_kind::submenu);
    EXPECT_EQ(item.children[0].text, "Submenu");
    EXPECT_TRUE(item.children[0].expanded);

    // Into a submenu, collapsed on the way: the new one and its ancestors are made visible.
    tree.set_expanded(node_path{1}, false);
    // Both the item and its submenu are now closed, so the new node would be hidden unless adding
    // it opened the two levels above it.
    tree.set_expanded(node_path{1, 0}, false);
    const node_path inner = tree.add_submenu(node_path{1, 0});
    EXPECT_EQ(inner, (node_path{1, 0, 0}));
    EXPECT_TRUE(tree.at({1})->expanded);
    EXPECT_TRUE(tree.at({1, 0})->expanded);
    EXPECT_EQ(tree.at(inner)->children.size(), 1u);
}

TEST_F(dropdown_tree, a_submenu_node_keeps_its_text_and_link_and_an_unknown_place_changes_nothing) {
    // On an empty tree this makes the item {0} and its submenu {0, 0}, the node that has to refuse
    // a text and a link.
    tree.add_submenu(std::nullopt);
    EXPECT_FALSE(tree.set_item({0, 0}, "typed", "typed.html"));
    EXPECT_EQ(tree.at({0, 0})->text, "Submenu");
    EXPECT_EQ(tree.at({0, 0})->link, "");
    EXPECT_FALSE(tree.set_item({5}, "x", "y"));
    EXPECT_EQ(tree.at({5}), nullptr);
    // The empty path names no node, not the top level, so it finds nothing.
    EXPECT_EQ(tree.at({}), nullptr);
    EXPECT_EQ(tree.delete_node({3, 1}), std::nullopt);
    // A move to nowhere gives back the path it was given, while a delete at an unknown place gives
    // nullopt.
    EXPECT_EQ(tree.move_node({4}, move_direction::up), (node_path{4}));
}

TEST_F(dropdown_tree, delete_removes_the_subtree_and_selects_the_next_the_previous_the_parent_or_nothing) {
    for (const char* text : {"A", "B", "C"}) name(tree.add_item(std::nullopt), text);
    const node_path d = tree.add_submenu(node_path{2});
    name(d, "D");
    name(tree.add_item(node_path{3, 0}), "E");
    // The returned path is the selection after the delete. C moved from 2 to 1, so the same path
    // now names another node.
    EXPECT_EQ(tree.delete_node({1}), (node_path{1})) << "the next one moves up into its place";
    EXPECT_EQ(shape(tree.top()), "A C D[E]");
    // E was the only node on its level, which leaves neither a next nor a previous one to select.
    EXPECT_EQ(tree.delete_node({2, 0, 0}), (node_path{2, 0})) << "the parent";
    EXPECT_EQ(tree.delete_node({2}), (node_path{1})) << "the one before";
    EXPECT_EQ(shape(tree.top()), "A C");
    // A goes and C moves to position 0; the second delete then empties the tree and leaves nothing
    // to select.
    EXPECT_EQ(tree.delete_node({0}), (node_path{0}));
    EXPECT_EQ(tree.delete_node({0}), std::nullopt);
    EXPECT_TRUE(tree.empty());
}

TEST_F(dropdown_tree, a_move_swaps_with_the_neighbour_keeping_the_subtree_collapsed_and_stops_at_either_end) {
    for (const char* text : {"A", "B"}) name(tree.add_item(std::nullopt), text);
    const node_path c = tree.add_submenu(node_path{1});
    name(c, "C");
    // Builds two nested submenus: D becomes {2, 0, 0}, its own submenu is {2, 0, 0, 0}, and E goes
    // inside that. The move must carry the levels below C along.
    name(tree.add_submenu(node_path{2, 0}), "D");
    name(tree.add_item(node_path{2, 0, 0, 0}), "E");
    EXPECT_EQ(shape(tree.top()), "A B C[D[E]]");

    EXPECT_EQ(tree.move_node({2}, move_direction::up), (node_path{1}));
    EXPECT_EQ(shape(tree.top()), "A C[D[E]] B");
    EXPECT_EQ(tree.at({1, 0, 0})->link, "D.html") << "the copies keep their links";
    // Adding the nodes had opened these levels; after the move the item, its submenu and the
    // levels below are closed.
    for (const node_path& path : {node_path{1}, node_path{1, 0}, node_path{1, 0, 0}, node_path{1, 0, 0, 0}})
        EXPECT_FALSE(tree.at(path)->expanded);
    EXPECT_EQ(tree.move_node({1}, move_direction::down), (node_path{2}));
    EXPECT_EQ(shape(tree.top()), "A B C[D[E]]");

    // A copy of the whole tree, compared at the end: a move at the edge must leave the texts and
    // also the open or closed state alone, where a real move would close the subtree.
    const dropdown_menu_tree before = tree;
    EXPECT_EQ(tree.move_node({0}, move_direction::up), (node_path{0}));
    EXPECT_EQ(tree.move_node({2}, move_direction::down), (node_path{2}));
    // D is alone in its submenu, so it is first and last at once and cannot move out of its level.
    EXPECT_EQ(tree.move_node({2, 0, 0}, move_direction::down), (node_path{2, 0, 0}));
    EXPECT_EQ(tree.top(), before.top());
}

TEST(copy_child_nodes, appends_copies_of_every_descendant_after_the_targets_own_children) {
    dropdown_node source;
    source.children.push_back(dropdown_node::submenu());
    dropdown_node inner;
    inner.text = "X";
    // Opened on purpose, so that the check at the end proves the copy is closed even where the
    // source is open.
    inner.expanded = true;
    // The inner node is copied in by push_back, so its text and state have to be set before this
    // step.
    source.children[0].children.push_back(inner);
    dropdown_node target;
    target.text = "T";
    // This child must stay at position 0; the copied submenu comes behind it at position 1.
    target.children.push_back(dropdown_node{});
    copy_child_nodes(source, target);
    ASSERT_EQ(target.children.size(), 2u);
    EXPECT_EQ(target.children[1].kind, dropdown_node_kind::submenu);
    ASSERT_EQ(target.children[1].children.size(), 1u);
    EXPECT_EQ(target.children[1].children[0].text, "X");
    EXPECT_FALSE(target.children[1].children[0].expanded);
}

}  // namespace
}  // namespace dravik
