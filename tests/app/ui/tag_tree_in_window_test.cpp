// The tag tree in the main window: Refresh, a click that puts the caret into a tag and refills the
// property panel, the rebuild after any change of the text, a document switch, and a page nested 200,000 deep.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "commands/ui/dialog_interface.h"
#include "editor/open_documents.h"
#include "editor/ui/caret_status_label.h"
#include "editor/ui/editbox_handling.h"
#include "editor/ui/document_area.h"
#include "inspector/ui/property_panel.h"
#include "inspector/ui/tag_tree_model.h"
#include "platform/ui/code_editor.h"
#include "shell/ui/side_panel.h"
#include "support/allocation_refusal.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

// Drives the tag tree with simulated clicks and keys, then reads the outcome from the model, the
// editor's caret and the property panel. Nodes count from 1 in text order, start and end tags
// alike, and the root adds one more to size(). An end tag hangs under the start tag it ends. After
// a change of the text the old tree stays in place until Refresh or a click on it builds a new
// one. Choosing a tag puts the caret at its offset plus 2.
struct tag_tree_in_window : testing::main_window_fixture {
    code_editor& editor() { return window.documents_area().editor(); }
    QTreeView& view() { return window.side_panel_tabs().tag_tree(); }
    const tag_tree_model& model() { return window.side_panel_handling().tags->model(); }
    // Dereferences the model's pointer, so call it once a Refresh has built a tree. It asks the
    // model anew each time, so a check made after a rebuild sees the new nodes.
    const tag_tree& tree() { return *model().tree(); }
    // Qt's focus widget belongs to the active window, so the focus checks need this window active
    // first. A failed ASSERT here makes GoogleTest skip the test body.
    void SetUp() override {
        window.show_after_start_up();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, dravik::testing::hang_limit_ms));
    }
    void refresh() { QTest::mouseClick(&window.side_panel_tabs().refresh_button(), Qt::LeftButton); }
    // The row has to be open and scrolled into view before its rectangle can be clicked. The click
    // goes half the text's width in from the left edge, so it hits the words even where the item
    // is wider than they are. The number n refers to the tree shown before the click, which the
    // click may then replace.
    void click_text_of(tag_tree::node n) {
        view().expandAll();
        const QModelIndex index = model().index_of(n);
        view().scrollTo(index);
        const QRect item = view().visualRect(index);
        QTest::mouseClick(view().viewport(), Qt::LeftButton, {},
                          QPoint(item.left() + view().fontMetrics().horizontalAdvance(index.data().toString()) / 2,
                                 item.center().y()));
    }
};

TEST_F(tag_tree_in_window, a_click_on_a_refreshed_tree_fills_the_panel_and_focuses_the_editor) {
    EXPECT_EQ(model().rowCount(), 0) << "empty until the first Refresh";
    editor().set_text("<p>x</p><img src=\"a.gif\">");
    refresh();
    ASSERT_EQ(tree().size(), 4u);
    // Focus starts in the tree, so the later check proves that the click moved it to the editor.
    view().setFocus();
    click_text_of(3);
    // The img tag is node 3 at offset 8, which puts the caret at 10. The status label counts
    // columns from 1 and shows 11.
    EXPECT_EQ(editor().selection(), (text_range{10, 0}));
    EXPECT_EQ(window.property_tabs().proplbl(0).text(), QStringLiteral("src "));
    EXPECT_EQ(window.property_tabs().proptxt(0).text(), QStringLiteral("a.gif"));
    EXPECT_EQ(QApplication::focusWidget(), &editor());
    EXPECT_EQ(window.code_editing().caret_label().text(), QStringLiteral(" Ln:1 Col:11"));
}

// Refresh where memory runs short: a page of nothing but "<" holds no tag and takes no room for
// one, and a page whose tags the memory cannot hold is refused with the reason, the tree, the text
// and the window as they were.
TEST_F(tag_tree_in_window, refresh_takes_memory_by_the_tags_it_finds_and_says_when_there_is_none) {
    const std::size_t refused_from = 64u << 20;
    // Setting aside just 8 bytes for each of these 8 Mi characters would already come to 64 MiB,
    // the size given to the refusal. The count of 0 below shows that no such room is asked for.
    const std::string all_less_than = "<p>" + std::string(8u << 20, '<') + "</p>";
    editor().set_text(all_less_than);
    {
        const testing::allocation_refusal no_more_memory(refused_from);
        refresh();
        EXPECT_EQ(testing::allocation_refusal::refused(), 0u);
    }
    ASSERT_EQ(tree().size(), 3u);
    EXPECT_TRUE(prompts.asked().empty());

    std::string tags;
    // This makes 3,000,000 tags in 12,000,000 bytes: the text stays far below the limit, and it is
    // the room for the tags that passes it.
    for (int i = 0; i < 1'500'000; ++i) tags += "<b>x</b>";
    editor().set_text(tags);
    prompts.answer_message(message_answer::ok);
    {
        // The refusal lasts as long as this block, so the checks and the next Refresh run with
        // memory available again.
        const testing::allocation_refusal no_more_memory(refused_from);
        refresh();
        EXPECT_GT(testing::allocation_refusal::refused(), 0u);
    }
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "There is not enough memory for this work. Nothing was changed.");
    EXPECT_EQ(tree().size(), 3u);
    EXPECT_EQ(editor().text(), tags);
    // This holds both when no progress dialog was made and when one exists but is hidden.
    EXPECT_FALSE(window.findChild<QProgressDialog*>(QStringLiteral("work_wait")) &&
                 window.findChild<QProgressDialog*>(QStringLiteral("work_wait"))->isVisible());
    // The window goes on: typing and the next Refresh work.
    editor().set_text("<p>x</p>");
    refresh();
    EXPECT_EQ(tree().size(), 3u);
    EXPECT_EQ(model().index(0, 0, model().index(0, 0)).data().toString(), QStringLiteral("<p>"));
}

// The panel's row for `attribute`, or -1.
int row_of(const property_panel& panel, const QString& attribute) {
    // Labels carry a trailing blank, as in "src ", so they are trimmed before the comparison.
    for (int r = 0; r < property_row_count; ++r)
        if (panel.proplbl(r).text().trimmed() == attribute) return r;
    return -1;
}

TEST_F(tag_tree_in_window, moving_the_tree_by_keys_chooses_the_tag_the_panel_then_writes_into) {
    struct key_case {
        const char* name;
        bool enter;  // Enter after the arrows: the keyboard goes on to the editor
    };
    for (const key_case c : {key_case{"arrows", false}, key_case{"arrows and Enter", true}}) {
        SCOPED_TRACE(c.name);
        editor().set_text("<html><head><title>t</title></head><body><p>x</p></body></html>");
        refresh();
        view().expandAll();
        click_text_of(2);  // <head>: the tag chosen before
        ASSERT_EQ(editor().selection().start, editor().text().find("<head>") + 2);
        QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), &view());
        // Four presses lead from head over title and two end tags to body. The bound of 20 turns a
        // row that is never reached into a failed assertion instead of an endless loop.
        for (int guard = 0; guard < 20 && view().currentIndex().data().toString() != QStringLiteral("<body>"); ++guard)
            QTest::keyClick(&view(), Qt::Key_Down);
        ASSERT_EQ(view().currentIndex().data().toString(), QStringLiteral("<body>"));
        if (c.enter) QTest::keyClick(&view(), Qt::Key_Return);
        // In this page body starts at 35, so the caret is expected at 37.
        const std::size_t body = editor().text().find("<body>");
        EXPECT_EQ(editor().selection(), (text_range{body + 2, 0})) << "the caret is in the chosen tag";
        EXPECT_EQ(QApplication::focusWidget(), c.enter ? static_cast<QWidget*>(&editor()) : &view());
        const int lang = row_of(window.property_tabs(), QStringLiteral("lang"));
        ASSERT_GE(lang, 0) << "the panel is filled for <body>";
        QLineEdit& field = window.property_tabs().proptxt(lang);
        field.setFocus(Qt::TabFocusReason);
        QTest::keyClicks(&field, "fr");
        QTest::keyClick(&field, Qt::Key_Return);
        const std::string written(editor().text());
        // head and title still standing side by side show that the attribute did not go into the
        // tag chosen earlier.
        EXPECT_NE(written.find("<head><title>"), std::string::npos) << written;
        const std::size_t tag = written.find("<body");
        ASSERT_NE(tag, std::string::npos) << written;
        // The search is cut off at the tag's own ">", so a lang written anywhere else does not
        // count.
        EXPECT_NE(written.substr(tag, written.find('>', tag) - tag).find("lang=\"fr\""), std::string::npos) << written;
    }
}

TEST_F(tag_tree_in_window, after_a_write_back_or_typing_the_next_click_rebuilds_first) {
    editor().set_text("<img src=\"a.gif\"><b>y</b>");
    refresh();
    // The img tag takes 17 characters, b takes 3 and y takes 1, so the end tag, node 3, starts at
    // 21.
    ASSERT_EQ(tree().offset(3), 21u);
    editor().setFocus();
    editor().set_selection({4, 0});
    // No row of the tree has been clicked yet: the panel is filled for the tag the caret is in,
    // and the typed blank also puts the tree out of date.
    QTest::keyClick(&editor(), Qt::Key_Space);
    QLineEdit& width = window.property_tabs().proptxt(2);
    ASSERT_EQ(window.property_tabs().proplbl(2).text(), QStringLiteral("width "));
    width.setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(&width, "10");
    QTest::keyClick(&width, Qt::Key_Return);
    ASSERT_EQ(editor().text(), "<img  src=\"a.gif\" width=\"10\" ><b>y</b>");

    click_text_of(3);
    // The img tag has grown by 13, one for the typed blank and 12 for width="10" with a blank on
    // either side, so 21 becomes 34.
    EXPECT_EQ(tree().offset(3), 34u) << "rebuilt from the written text";
    EXPECT_EQ(editor().selection().start, 36u);
    // Text typed in front moves every tag: the click after it rebuilds the tree again.
    editor().set_selection({0, 0});
    QTest::keyClicks(&editor(), "xyz");
    click_text_of(3);
    // Three typed letters move the end tag from 34 to 37 and the caret from 36 to 39.
    EXPECT_EQ(tree().offset(3), 37u);
    EXPECT_EQ(editor().selection().start, 39u);
    EXPECT_EQ(editor().text().substr(37, 4), "</b>");
}

TEST_F(tag_tree_in_window, after_a_document_switch_a_click_acts_on_the_shown_document) {
    editor().set_text("<html><head><title>Hello World</title></head></html>");
    refresh();
    window.documents_area().documents().hooks().new_document_chooser = [] {
        // Both pages have the same tags in the same order, so node 4 is the closing title tag in
        // each. The line break and the longer title change its offset, and that tells a rebuilt
        // tree from the old one.
        return std::optional<std::string>("<html>\r\n<head><title>A longer title than before</title></head></html>");
    };
    window.commands().run("mnunew_click");
    ASSERT_EQ(window.documents_area().documents().code_window_col().size(), 2u);
    ASSERT_EQ(tree().size(), 7u);
    EXPECT_EQ(tree().text(4), "</title>");
    EXPECT_EQ(tree().offset(4), 30u) << "the tree still shows the earlier text until it is used";
    click_text_of(4);
    const std::size_t closing = editor().text().find("</title>");
    EXPECT_EQ(tree().offset(4), closing) << "rebuilt from the shown document";
    EXPECT_EQ(editor().selection().start, closing + 2);
}

TEST_F(tag_tree_in_window, the_site_page_new_shows_the_new_site_dialog_modeless) {
    window.side_panel_tabs().cmd_site_new().click();
    QWidget* shown = window.dialogs().open_window("new_site");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible()) << "shown modeless: the click returned while it is open";
    EXPECT_FALSE(shown->isModal());
    EXPECT_TRUE(prompts.asked().empty());
    shown->close();
}

// Each block start tag asks whether a paragraph is open within the button, each end tag which
// element it ends: one look each, however deep.
TEST_F(tag_tree_in_window, a_hundred_thousand_blocks_in_a_button_in_a_paragraph_nest_as_html_nests_them) {
    constexpr std::size_t depth = 100'000;
    std::string text = "<p><button>\r\n";
    for (std::size_t i = 0; i < depth; ++i) text += "<div>\r\n";
    for (std::size_t i = 0; i < depth; ++i) text += "</div>\r\n";
    editor().set_text(text);
    refresh();
    // The root, p and button make 3 nodes, the div tags and their end tags the other 200,000. The
    // start tags are nodes 3 to 100,002 and the end tags 100,003 to 200,002, innermost first.
    ASSERT_EQ(tree().size(), 2 * depth + 3);
    const tag_tree::node button = 2, innermost = depth + 2, its_end = depth + 3, outermost_end = 2 * depth + 2;
    EXPECT_EQ(tree().parent(button), tag_tree::node(1)) << "the button stands in the paragraph";
    EXPECT_EQ(tree().parent(3), button) << "no block ends the paragraph outside the button";
    // p is at depth 1 and button at 2, so the first div is at 3 and the last at 100,002.
    EXPECT_EQ(tree().depth(innermost), depth + 2);
    EXPECT_EQ(tree().parent(its_end), innermost);
    EXPECT_EQ(tree().parent(outermost_end), tag_tree::node(3));
    EXPECT_EQ(tree().text(outermost_end), "</div>");
}

// A Cancel of a long build leaves the tree as it was, with its open and chosen rows, and leaves it
// to be rebuilt before it is used; a click that had to rebuild first chooses nothing.
TEST_F(tag_tree_in_window, a_cancelled_build_leaves_the_tree_as_it_was) {
    editor().set_text("<html><body><p>x</p></body></html>");
    refresh();
    view().expand(model().index_of(1));
    view().setCurrentIndex(model().index_of(2));
    const std::size_t shown_nodes = tree().size();
    std::string large;
    // These 4,000,000 tags keep the build running long enough for its progress bar to show, and
    // the two-byte UTF-8 character makes the text more than plain ASCII.
    for (int i = 0; i < 1'000'000; ++i) large += "<b>x</b><i>\xD9\x85</i>";
    editor().set_text(large);
    editor().set_selection({5, 0});
    // Returns false until the active modal dialog is the progress bar, so the timer can call it
    // again and again before the bar is up.
    const auto cancel_when_the_bar_shows = [] {
        auto* bar = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!bar || bar->objectName() != QStringLiteral("work_wait")) return false;
        EXPECT_EQ(bar->labelText(), QStringLiteral("Building the tag tree…"));
        bar->findChild<QPushButton*>()->click();
        return true;
    };
    // The second pass depends on the first: the cancelled Refresh has to leave the old tree and
    // its outdated mark, or there would be no outdated row to click.
    for (const bool by_a_click : {false, true}) {
        SCOPED_TRACE(by_a_click ? "a click on the outdated tree" : "Refresh");
        bool cancelled = false;
        QTimer poll;
        // Refresh and the click return when the build is over, so Cancel has to be pressed from a
        // timer that fires while the build lets events through. The flag prevents a second press.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!cancelled) cancelled = cancel_when_the_bar_shows();
        });
        poll.start(10);
        if (by_a_click)
            click_text_of(2);
        else
            refresh();
        poll.stop();
        EXPECT_TRUE(cancelled) << "the long build showed its progress";
        EXPECT_EQ(tree().size(), shown_nodes);
        EXPECT_TRUE(view().isExpanded(model().index_of(1)));
        EXPECT_EQ(editor().selection(), (text_range{5, 0})) << "nothing chosen";
        EXPECT_TRUE(window.inspector_values().tag_tree_outdated);
        EXPECT_EQ(editor().length(), large.size());
    }
}

TEST_F(tag_tree_in_window, two_hundred_thousand_open_divisions_survive_refresh_resize_and_close) {
    // Divisions, not paragraphs: an open paragraph ends where the next one starts, as HTML reads it.
    std::string text;
    for (int i = 0; i < 200000; ++i) text += "<div>";
    editor().set_text(text);
    refresh();
    ASSERT_EQ(tree().size(), 200001u);
    QModelIndex deepest = model().index_of(tag_tree::root);
    // Each division has a single child, so taking row 0 again and again follows the whole chain,
    // and a node's number equals its depth. The walk ends where the model reports no more rows,
    // although the tree holds all 200,000 tags.
    while (model().rowCount(deepest) > 0) {
        deepest = model().index(0, 0, deepest);
        view().expand(deepest);
    }
    EXPECT_EQ(model().node_of(deepest), tag_tree::node(tag_tree_model::deepest_expandable));
    EXPECT_FALSE(model().hasChildren(deepest)) << "no node below the bound opens";
    view().scrollTo(deepest);
    // Events are run after the scroll, the resize and the refresh, so that the view deals with its
    // deeply nested rows while the test still watches.
    QApplication::processEvents();
    window.resize(window.width() - 200, window.height() - 100);
    QApplication::processEvents();
    refresh();
    QApplication::processEvents();
    EXPECT_EQ(tree().size(), 200001u);
    EXPECT_TRUE(view().isExpanded(model().index_of(tag_tree::root)));
    EXPECT_TRUE(view().isExpanded(model().index_of(1))) << "a refresh keeps the rows the user opened";
    // This is the last node that can stand open, since the one at the bound has no rows to show.
    EXPECT_TRUE(view().isExpanded(model().index_of(tag_tree_model::deepest_expandable - 1)));
    // The answer is arranged before close(), which asks on its way out and returns true when the
    // window has closed.
    testing::answer_exit_dialog("cmd_exitnosave");
    EXPECT_TRUE(window.close());
}

}  // namespace
}  // namespace dravik
