// The side panel's hidden pages shown by a harness: the image tree, the style-rule tree filled
// under the redrawing lock, and the site buttons.
#include "inspector/ui/side_panel_pages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <vector>

#include "shell/ui/side_panel.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

// Each line end counts as two bytes. The text before body is 17 long, so body stands at 17 and its
// brace at 22; color follows at 26, behind a line end and a tab. The p rule starts at 42 and
// margin at 45.
const std::string style_page =
    "<p>x</p><style>\r\nbody {\r\n\tcolor: red;\r\n}\r\np {margin:0}\r\n</style>";

// Runs the pages on a real side_panel, with callbacks that only count. The panel is declared
// before the lock and the pages because the lock's callback reads its style tree and the pages act
// on its widgets.
struct side_panel_page_clicks : ::testing::Test {
    memory_editor ed;
    int focused = 0;
    // What the platform lock was asked, and how many rules the style tree held at each call.
    std::vector<std::pair<QObject*, int>> lock_calls;
    side_panel panel;
    QObject window;
    window_update_lock lock{[this](QObject* locked) {
        const QTreeWidget& tree = panel.tvw_style();
        // -1 stands for a tree without a root, which keeps an empty tree apart from a root with no
        // rules, recorded as 0.
        lock_calls.emplace_back(locked, tree.topLevelItemCount() ? tree.topLevelItem(0)->childCount() : -1);
    }};
    int site_news = 0;
    side_panel_pages* pages =
        new side_panel_pages({panel, ed, [this] { ++focused; }, [] {}, lock, &window, [this] { ++site_news; }});

    void SetUp() override {
        panel.resize(300, 500);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, dravik::testing::hang_limit_ms));
    }
    void show_page(int page) { panel.setCurrentIndex(page); }
    // An item under a closed parent has an empty rectangle, so the parent must be open before this
    // is called. Scrolling first brings the item into the viewport, where the click is sent.
    void click(QTreeWidget& tree, QTreeWidgetItem* item) {
        tree.scrollToItem(item);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
    }
};

TEST_F(side_panel_page_clicks, the_picture_box_press_lists_the_images_and_a_click_goes_to_the_tag) {
    // The spaces put the first tag at 120, so its position cannot be mistaken for the 0 that a
    // click on the root gives.
    ed.set_text(std::string(120, ' ') + "<img src=\"a.gif\"> <img src=\"\"> <IMG SRC=pic.gif>");
    show_page(1);
    QTest::mousePress(&panel.picrefresh2(), Qt::LeftButton);
    QTreeWidget& tree = panel.tvw_elements();
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree.topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("Images"));
    EXPECT_EQ(root->data(0, node_key_role).toString(), QStringLiteral("wp_images"));
    EXPECT_FALSE(root->isExpanded());
    ASSERT_EQ(root->childCount(), 2) << "an empty address adds no node";
    EXPECT_EQ(root->child(0)->text(0), QStringLiteral("a.gif"));
    EXPECT_EQ(root->child(1)->text(0), QStringLiteral("pic.gif"));
    // Keys number the nodes and not the tags: the third tag gets wp_image2 because the one with
    // the empty address was skipped.
    EXPECT_EQ(root->child(1)->data(0, node_key_role).toString(), QStringLiteral("wp_image2"));

    root->setExpanded(true);
    click(tree, root->child(0));
    EXPECT_EQ(ed.selection(), (text_range{120, 0}));
    EXPECT_EQ(focused, 1);
    click(tree, root);
    EXPECT_EQ(ed.selection().start, 0u) << "the root has no position";
    // The tree is not refreshed, so the second picture's node still belongs to a tag that began at
    // 151, while the text now has 5 bytes.
    ed.set_text("<img>");
    click(tree, root->child(1));
    EXPECT_EQ(ed.selection().start, 5u) << "past the end of a shorter text: its end";
    EXPECT_EQ(focused, 3);

    ed.set_text("no images");
    QTest::mousePress(&panel.picrefresh2(), Qt::LeftButton);
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(tree.topLevelItem(0)->childCount(), 0);
}

TEST_F(side_panel_page_clicks, the_style_tree_fills_under_the_lock_and_clicks_skip_tabs_and_line_ends) {
    ed.set_text(style_page);
    show_page(3);
    QTest::mouseClick(&panel.cmd_style_refresh(), Qt::LeftButton);
    EXPECT_EQ(lock_calls, (std::vector<std::pair<QObject*, int>>{{&window, -1}, {nullptr, 2}}))
        << "locked before the tree emptied, released once it was full";
    QTreeWidget& tree = panel.tvw_style();
    QTreeWidgetItem* root = tree.topLevelItem(0);
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->text(0), QStringLiteral("ROOT"));
    QTreeWidgetItem* body = root->child(0);
    QTreeWidgetItem* p = root->child(1);
    EXPECT_EQ(body->text(0), QStringLiteral("body {color: red;}"));
    EXPECT_EQ(p->text(0), QStringLiteral("p {margin:0}"));
    ASSERT_EQ(body->childCount(), 1);
    ASSERT_EQ(p->childCount(), 1);
    EXPECT_EQ(body->child(0)->text(0), QStringLiteral("color: red;"));
    EXPECT_EQ(p->child(0)->text(0), QStringLiteral("margin:0"));
    EXPECT_EQ(body->data(0, node_position_role).toULongLong(), 17u);
    EXPECT_EQ(p->data(0, node_position_role).toULongLong(), 42u);

    // A caret at 3 tells a root that does nothing from one that jumps to 0, as the image tree's
    // root does.
    ed.set_selection({3, 0});
    click(tree, root);
    EXPECT_EQ(ed.selection().start, 3u);
    EXPECT_EQ(focused, 0) << "the root does nothing";
    // A rule puts the caret one past its start: 17 gives 18 and 42 gives 43. A declaration puts it
    // on its first character: color at 26, past the line end and the tab, and margin at 45, right
    // after its brace at 44.
    const std::vector<std::pair<QTreeWidgetItem*, std::size_t>> clicks = {
        {body, 18}, {body->child(0), 26}, {p->child(0), 45}, {p, 43}};
    for (const auto& [node, caret] : clicks) {
        node->parent()->setExpanded(true);
        click(tree, node);
        EXPECT_EQ(ed.selection(), (text_range{caret, 0})) << node->text(0).toStdString();
    }
    EXPECT_EQ(focused, 4);
}

TEST_F(side_panel_page_clicks, a_text_without_style_blocks_gives_the_root_alone) {
    ed.set_text("<p>x</p>");
    // Called directly and not through the button, so the page need not be shown for a click.
    pages->cmd_style_refresh_click();
    ASSERT_EQ(panel.tvw_style().topLevelItemCount(), 1);
    EXPECT_EQ(panel.tvw_style().topLevelItem(0)->childCount(), 0);
    pages->cmd_style_refresh_click();
    EXPECT_EQ(panel.tvw_style().topLevelItemCount(), 1) << "each refresh empties the tree first";
}

TEST_F(side_panel_page_clicks, new_shows_the_new_site_dialog_while_edit_and_delete_do_nothing) {
    show_page(2);
    QTest::mouseClick(&panel.cmd_site_new(), Qt::LeftButton);
    EXPECT_EQ(site_news, 1);
    QTest::mouseClick(&panel.cmd_site_edit(), Qt::LeftButton);
    QTest::mouseClick(&panel.cmd_site_delete(), Qt::LeftButton);
    EXPECT_EQ(site_news, 1);
    for (const char* name : {"lbl_found", "lbl_autockeypress", "lbl_editboxba"})
        EXPECT_EQ(panel.findChild<QLabel*>(QString::fromLatin1(name))->text(), QStringLiteral("Label3")) << name;
    // Takes the callback away after the pages were built, so a press has to cope with having none.
    pages->set_site_new({});
    QTest::mouseClick(&panel.cmd_site_new(), Qt::LeftButton);
    EXPECT_EQ(site_news, 1) << "no dialog to show, nothing happens";
}

}  // namespace
}  // namespace dravik
