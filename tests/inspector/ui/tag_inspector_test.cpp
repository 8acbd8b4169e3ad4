// The tag tree in the side panel: Refresh, the model the view reads, clicks on node texts, the
// rebuild after a change of the text. A tree nested far deeper than any view lays out is tried in the
// main window (tests/app/ui/tag_tree_in_window_test.cpp).
#include "inspector/ui/tag_inspector.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "inspector/ui/tag_tree_model.h"
#include "platform/scripted_prompts.h"
#include "shell/ui/side_panel.h"
#include "support/allocation_refusal.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

// Seven nodes with the root: keys 1 to 6 are <html>, <head>, <title>, </title>, </head> and
// </html>. The text is 52 bytes long and </title> starts at 30, the offset most clicks below build
// on.
const std::string title_page = "<html><head><title>Hello World</title></head></html>";

// Joins a real side panel, an in-memory editor and the inspector, which is handed references to
// the members above it and so is declared last. Refresh builds the tree the model serves; a click
// on a node then moves the caret, fills the property panel and focuses the editor, and the two
// counters and filled_at record those last steps.
struct tag_tree_clicks : ::testing::Test {
    std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();
    memory_editor ed{title_page};
    inspector_state state;
    editor_switches switches;
    int fills = 0;
    int focused = 0;
    // What the text looked like to the panel when it was filled.
    std::size_t filled_at = 0;
    scripted_prompts prompts;
    side_panel panel;
    tag_inspector* inspector = new tag_inspector({panel.tag_tree(), panel.refresh_button(), ed, *dictionary, state,
                                                  switches, prompts,
                                                  [this] {
                                                      ++fills;
                                                      filled_at = ed.selection().start;
                                                  },
                                                  [this] { ++focused; }, [] {}});

    void SetUp() override {
        panel.resize(300, 500);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, dravik::testing::hang_limit_ms));
    }
    QTreeView& view() { return panel.tag_tree(); }
    const tag_tree_model& model() { return inspector->model(); }
    // Each test refreshes before it uses this, so that the model has a tree to return.
    const tag_tree& tree() { return *model().tree(); }
    void refresh() { QTest::mouseClick(&panel.refresh_button(), Qt::LeftButton); }
    // Clicks the middle of the node's text, as the user does.
    void click_text_of(tag_tree::node n) {
        const QModelIndex index = model().index_of(n);
        view().scrollTo(index);
        const QRect item = view().visualRect(index);
        // Measures the words themselves, because the item's rectangle may reach further right than
        // its text.
        const int width = view().fontMetrics().horizontalAdvance(index.data().toString());
        click_at(QPoint(item.left() + width / 2, item.center().y()));
    }
    void click_at(QPoint at) { QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, at); }
    // The counters run from the start of the test, so this fits only where no click has acted yet.
    void expect_nothing_done(std::size_t caret) {
        EXPECT_EQ(fills, 0);
        EXPECT_EQ(focused, 0);
        EXPECT_EQ(ed.selection().start, caret);
    }
};

TEST_F(tag_tree_clicks, is_empty_until_refresh_then_shows_the_tree_with_only_the_root_open) {
    EXPECT_EQ(model().rowCount(), 0);
    ed.set_text("<html><body><p>A<br>B</p></body></html>");
    refresh();
    ASSERT_EQ(model().rowCount(), 1);
    const QModelIndex root = model().index(0, 0);
    EXPECT_EQ(root.data().toString(), QStringLiteral("<Root>"));
    EXPECT_TRUE(view().isExpanded(root));
    const QModelIndex html = model().index(0, 0, root);
    EXPECT_EQ(html.data().toString(), QStringLiteral("<html>"));
    EXPECT_FALSE(view().isExpanded(html));
    // Plain text makes no node: of "A<br>B" only the br is listed. A closing tag is the last child
    // of the tag it closes, so <p> has the two rows <br> and </p>.
    const QModelIndex p = model().index(0, 0, model().index(0, 0, html));
    EXPECT_EQ(p.data().toString(), QStringLiteral("<p>"));
    EXPECT_EQ(model().rowCount(p), 2);
    EXPECT_EQ(model().index(1, 0, p).data().toString(), QStringLiteral("</p>"));
    EXPECT_EQ(model().parent(model().index(1, 0, p)), p);
    EXPECT_EQ(model().rowCount(html), 2) << "<body> and </html>";
}

TEST_F(tag_tree_clicks, a_click_on_a_node_text_puts_the_caret_in_its_tag_fills_and_focuses) {
    refresh();
    view().expandAll();
    ASSERT_EQ(tree().text(4), "</title>");
    click_text_of(4);
    // The tag starts at 30 and the caret goes two bytes further, between "</" and the name.
    EXPECT_EQ(ed.selection(), (text_range{32, 0}));
    EXPECT_EQ(switches.property_tag_position, 32);
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(filled_at, 32u) << "the caret stands in the tag before the fill";
    EXPECT_EQ(focused, 1);
}

TEST_F(tag_tree_clicks, the_root_its_arrows_and_the_blank_below_the_rows_do_nothing) {
    refresh();
    ed.set_selection({5, 0});
    click_text_of(tag_tree::root);
    const QModelIndex html = model().index_of(1);
    const QRect item = view().visualRect(html);
    // The arrow lies in the indentation to the left of the item, so half an indentation before its
    // left edge hits it.
    click_at(QPoint(item.left() - view().indentation() / 2, item.center().y()));
    EXPECT_TRUE(view().isExpanded(html)) << "the arrow opened the node and did nothing else";
    // The few rows shown end far above this point, so it belongs to no node.
    click_at(QPoint(5, view().viewport()->height() - 5));
    expect_nothing_done(5);
}

TEST_F(tag_tree_clicks, a_click_beside_a_text_acts_as_one_on_it) {
    refresh();
    view().expandAll();
    ASSERT_EQ(tree().text(4), "</title>");
    const QRect item = view().visualRect(model().index_of(4));
    click_at(QPoint(view().viewport()->width() - 3, item.center().y()));
    EXPECT_EQ(view().currentIndex(), model().index_of(4)) << "the row is highlighted";
    EXPECT_EQ(ed.selection(), (text_range{32, 0})) << "and acts";
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(focused, 1);
}

TEST_F(tag_tree_clicks, refresh_keeps_the_open_rows_and_the_chosen_one_where_the_tree_still_has_them) {
    ed.set_text("<html><head><title>T</title></head><body><p>A</p><div><b>B</b></div></body></html>");
    refresh();
    const QModelIndex root = model().index(0, 0);
    const QModelIndex html = model().index(0, 0, root);
    const QModelIndex body = model().index(1, 0, html);
    ASSERT_EQ(body.data().toString(), QStringLiteral("<body>"));
    const QModelIndex div = model().index(1, 0, body);
    ASSERT_EQ(div.data().toString(), QStringLiteral("<div>"));
    view().expand(html);
    view().expand(body);
    view().expand(div);
    // Chosen through the view and not by a click, so nothing is filled and the editor is not
    // focused; the check at the end of the test depends on that.
    view().setCurrentIndex(model().index(0, 0, div));  // <b>
    // The <i> is added behind <b>, so the open rows and the chosen one still stand where they
    // stood.
    ed.set_text("<html><head><title>T</title></head><body><p>A</p><div><b>B</b><i>C</i></div></body></html>");
    refresh();
    const QModelIndex new_html = model().index(0, 0, model().index(0, 0));
    const QModelIndex new_body = model().index(1, 0, new_html);
    const QModelIndex new_div = model().index(1, 0, new_body);
    EXPECT_TRUE(view().isExpanded(new_html));
    EXPECT_TRUE(view().isExpanded(new_body));
    EXPECT_TRUE(view().isExpanded(new_div));
    EXPECT_FALSE(view().isExpanded(model().index(0, 0, new_html))) << "<head> stays closed";
    EXPECT_EQ(view().currentIndex().data().toString(), QStringLiteral("<b>"));
    EXPECT_EQ(view().currentIndex().parent(), new_div);

    // A page whose rows moved: what no longer stands where it stood opens nothing.
    ed.set_text("<html><body><div><b>B</b></div></body></html>");
    refresh();
    const QModelIndex moved_html = model().index(0, 0, model().index(0, 0));
    EXPECT_TRUE(view().isExpanded(moved_html));
    EXPECT_EQ(model().index(0, 0, moved_html).data().toString(), QStringLiteral("<body>"));
    EXPECT_FALSE(view().isExpanded(model().index(0, 0, moved_html))) << "<body> now stands where <head> stood";
    EXPECT_FALSE(view().currentIndex().isValid()) << "the chosen row is gone";
    expect_nothing_done(ed.selection().start);
}

TEST_F(tag_tree_clicks, after_a_write_back_a_click_rebuilds_first_and_selects_the_same_key) {
    refresh();
    view().expandAll();
    // Set by hand in place of the property panel, whose write-back raises this flag. Refresh
    // builds a new tree but leaves the flag up, so the next click builds once more.
    state.tag_tree_outdated = true;
    refresh();
    EXPECT_TRUE(state.tag_tree_outdated) << "Refresh leaves the flag";
    view().expandAll();
    // The comment becomes a node and takes key 1, which moves the later keys up by one: key 4 was
    // </title> and is now <title>. The clicked key is looked up in the new tree, so the caret
    // lands in <title>, at 22 + 2 = 24.
    ed.set_text("<!-- a --><html><head><title>Hello World</title></head></html>");
    click_text_of(4);
    EXPECT_FALSE(state.tag_tree_outdated);
    EXPECT_EQ(tree().size(), 8u);
    EXPECT_EQ(tree().text(4), "<title>") << "the new tree's K4";
    EXPECT_EQ(view().currentIndex(), model().index_of(4));
    EXPECT_EQ(ed.selection().start, tree().offset(4) + 2);
    EXPECT_EQ(switches.property_tag_position, static_cast<std::int32_t>(tree().offset(4) + 2));
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(focused, 1);
}

TEST_F(tag_tree_clicks, a_key_the_rebuilt_tree_lacks_leaves_the_caret_and_keeps_the_new_tree) {
    refresh();
    view().expandAll();
    state.tag_tree_outdated = true;
    ed.set_text("<p>");
    ed.set_selection({1, 0});
    // The view still shows the old tree, where key 5 is </head>. The rebuilt one holds only the
    // root and <p>, so the click finds no node to act on, yet the rebuild counts and clears the
    // flag.
    click_text_of(5);
    EXPECT_EQ(tree().size(), 2u);
    EXPECT_FALSE(state.tag_tree_outdated);
    expect_nothing_done(1);
}

TEST_F(tag_tree_clicks, after_any_change_of_the_text_a_click_rebuilds_first_and_lands_in_the_clicked_tag) {
    struct change_case {
        const char* name;
        text_range replaced;
        const char* by;
    };
    // The node clicked is "</title>" each time; the text in front of it changes.
    const change_case changes[] = {{"typed in front", {0, 0}, "xx\xC3\xA9"},
                                   {"removed in front", {19, 6}, ""},
                                   {"the whole text replaced, as a switch of document does", {0, 52},
                                    "\r\n\r\n<html><head><title>Other page</title></head></html>"}};
    // The tags keep their order in each case, so </title> keeps key 4 and only its offset moves.
    // Four bytes in front take it from 30 to 34, removing "Hello " brings it to 24, and in the
    // other page it stands at 33. The caret is two further: 36, 26 and 35.
    for (const change_case& c : changes) {
        ed.set_text(title_page);
        refresh();
        view().expandAll();
        ASSERT_EQ(tree().text(4), "</title>") << c.name;
        ed.set_selection(c.replaced);
        ed.replace_selection(c.by);
        // The test does not set the flag itself here; the changes go through the editor alone.
        EXPECT_TRUE(state.tag_tree_outdated) << c.name;
        click_text_of(4);
        const std::size_t closing = ed.text().find("</title>");
        EXPECT_EQ(ed.selection(), (text_range{closing + 2, 0})) << c.name;
        EXPECT_EQ(switches.property_tag_position, static_cast<std::int32_t>(closing + 2)) << c.name;
        EXPECT_FALSE(state.tag_tree_outdated) << c.name;
    }
}

// A build whose memory cannot be had ends as a cancelled one: the window says so, the tree and the
// text stay as they were, nothing is chosen, and once there is memory again Refresh builds it.
TEST_F(tag_tree_clicks, a_build_whose_memory_cannot_be_had_leaves_the_tree_as_it_was_and_says_why) {
    ed.set_text("<html><body><p>A</p></body></html>");
    refresh();
    const std::size_t nodes_before = tree().size();
    // Opens <html>, so that the check after the failed build can show that the view kept its open
    // rows along with the old tree.
    view().expand(model().index(0, 0, model().index_of(tag_tree::root)));
    // Four hundred thousand tags: their nodes alone take more than the memory left.
    std::string page = "<div>";
    // Each pass adds two nodes. With the root, <div> and </div> that makes 2 * 200,000 + 3 =
    // 400,003, the size expected once the build succeeds.
    for (int i = 0; i < 200'000; ++i) page += "<b>x</b>";
    page += "</div>";
    ed.set_text(page);
    ed.set_selection({5, 0});
    // Queued before the refresh, because the message is shown while the refresh runs.
    prompts.answer_message(message_answer::ok);
    {
        // The limit is 4,194,304 bytes, less than 11 for each of the 400,003 nodes. It ends with
        // the block, so the checks that follow and the second refresh have memory again.
        const testing::allocation_refusal no_more_memory(4u << 20);
        refresh();
        // Confirms that the limit was really reached, so the unchanged tree below comes from a
        // build that ran out of memory.
        EXPECT_GT(testing::allocation_refusal::refused(), 0u);
    }
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "There is not enough memory for this work. Nothing was changed.");
    EXPECT_EQ(prompts.asked()[0].icon, message_icon::warning);
    EXPECT_EQ(tree().size(), nodes_before);
    EXPECT_TRUE(view().isExpanded(model().index(0, 0, model().index_of(tag_tree::root))));
    EXPECT_EQ(ed.text(), page);
    expect_nothing_done(5);
    // The same text is built in full this time, and the count of prompts stays at one because
    // nothing has to be reported.
    refresh();
    EXPECT_EQ(tree().size(), 400'003u);
    EXPECT_EQ(prompts.asked().size(), 1u);
}

}  // namespace
}  // namespace dravik
