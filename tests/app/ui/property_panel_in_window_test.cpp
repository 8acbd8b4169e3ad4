// The property panel in the main window: beside the side panel, filled by the editor's keys,
// writing into the shown document.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "editor/open_documents.h"
#include "editor/ui/document_area.h"
#include "inspector/ui/property_panel.h"
#include "inspector/ui/side_panel_wiring.h"
#include "inspector/ui/tag_tree_model.h"
#include "platform/ui/code_editor.h"
#include "shell/ui/side_panel.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

// Types into the editor of a visible, active window and follows how the property panel fills and
// writes back. A space typed in a tag fills the rows from that tag, and Return in a row writes its
// value into the document. The tests share the fixture's one document area, where switching tabs
// clears what was read from the page before. Set-up has to activate the window, because the tests
// depend on keyboard focus.
struct property_panel_in_window : testing::main_window_fixture {
    code_editor& editor() { return window.documents_area().editor(); }
    property_panel& panel() { return window.property_tabs(); }
    void SetUp() override {
        window.show_after_start_up();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, dravik::testing::hang_limit_ms));
    }
};

TEST_F(property_panel_in_window, stands_below_the_side_panel_and_follows_it) {
    const side_panel& side = window.side_panel_tabs();
    EXPECT_TRUE(panel().isVisible());
    EXPECT_GT(panel().y(), side.geometry().bottom());
    EXPECT_EQ(panel().x(), side.x());
    // Positions are relative to the parent widget, so the panel's lower edge is compared with the
    // height of the central area and not with a screen position.
    EXPECT_LE(panel().geometry().bottom(), window.centralWidget()->height()) << "nothing below the window";
    // isHidden asks whether the widget itself was hidden, whereas isVisible would also be false
    // because of a hidden parent.
    EXPECT_TRUE(panel().cmd_refresh_prop_panel().isHidden()) << "the dialog look shows no hidden button";
    EXPECT_TRUE(panel().prop_cmd(0).isHidden());
    EXPECT_EQ(panel().proplbl(0).palette().color(QPalette::Window), QColor(0xFB, 0xFA, 0xE8));
    // Hides and shows the side panel alone; the panel below must follow both ways without a call
    // of its own.
    window.side_panel_tabs().hide();
    EXPECT_TRUE(panel().isHidden());
    window.side_panel_tabs().show();
    EXPECT_FALSE(panel().isHidden());
}

TEST_F(property_panel_in_window, space_in_a_tag_fills_the_rows_and_a_row_writes_back_as_one_step) {
    editor().set_text("");
    editor().setFocus();
    // The trailing space is the key that matters: by then the tag holds a complete src attribute
    // for the first row to show.
    QTest::keyClicks(&editor(), "<img src=\"a.gif\" ");
    EXPECT_EQ(panel().proplbl(0).text(), QStringLiteral("src "));
    EXPECT_EQ(panel().proptxt(0).text(), QStringLiteral("a.gif"));
    EXPECT_EQ(QApplication::focusWidget(), &editor()) << "the fill moves no focus";

    editor().set_text("<td width=5>");
    editor().set_selection({3, 0});
    QTest::keyClick(&editor(), Qt::Key_Space, Qt::ControlModifier);
    // The rows still show the img tag from before, so the unchanged label tells that the td tag
    // was not read.
    EXPECT_EQ(panel().proplbl(0).text(), QStringLiteral("src ")) << "Ctrl+Space fills nothing";

    editor().set_text("<img src=\"a.gif\">");
    clscodewindow& shown = *window.documents_area().documents().shown_document();
    // Cleared after the text is set, so a true value later can come only from the edits that
    // follow.
    shown.modified_without_save = false;
    // Offset 4 is right behind "<img", so the space typed there makes two in a row, which explains
    // the double space in the texts expected below.
    editor().set_selection({4, 0});
    QTest::keyClick(&editor(), Qt::Key_Space);
    QLineEdit& width = panel().proptxt(2);
    ASSERT_EQ(panel().proplbl(2).text(), QStringLiteral("width "));
    // Focus moves to the row as a mouse click would move it, and Return then commits the typed
    // value.
    width.setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(&width, "10");
    QTest::keyClick(&width, Qt::Key_Return);
    EXPECT_EQ(editor().text(), "<img  src=\"a.gif\" width=\"10\" >");
    EXPECT_TRUE(shown.modified_without_save);
    // The undo entry is named after the attribute that was set, so each row's change can be told
    // apart in the menu.
    EXPECT_EQ(newest_undo(), "Before Set width");
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(editor().text(), "<img  src=\"a.gif\">") << "the write-back alone is undone";
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(editor().text(), "<img src=\"a.gif\">") << "then the space typed before it";
}

// Another document in the editor: the tag tree and the rows read from the one before go.
TEST_F(property_panel_in_window, a_document_switch_empties_the_tag_tree_and_the_rows) {
    editor().set_text("<img src=\"a.gif\">");
    window.documents_area().documents().add_document("<p>other</p>", clscodewindow{"/site/b.html"});
    // Tabs count from 1. This brings the first document back to the front, as the added one is tab
    // 2.
    window.documents_area().documents().ebtab_TabClick(1);
    editor().setFocus();
    editor().set_selection({4, 0});
    QTest::keyClick(&editor(), Qt::Key_Space);
    ASSERT_TRUE(panel().proplbl(0).isVisible());
    tag_inspector& tags = *window.side_panel_handling().tags;
    tags.cmdhtrefresh_click();
    // More than the root must be there first, or the emptied tree below would prove nothing.
    ASSERT_GT(tags.model().tree()->size(), 1u);

    window.documents_area().documents().ebtab_TabClick(2);
    EXPECT_EQ(editor().text(), "<p>other</p>");
    // The root always stays, so an empty tree has the size 1 and not 0.
    EXPECT_EQ(tags.model().tree()->size(), 1u) << "the root alone";
    for (int row = 0; row < 3; ++row) EXPECT_FALSE(panel().proplbl(row).isVisible()) << row;
    // A refresh after the switch has to read the new page: its first entry under the root is now
    // "<p>".
    tags.cmdhtrefresh_click();
    EXPECT_EQ(tags.model().tree()->text(tags.model().tree()->children(tag_tree::root)[0]), "<p>");
}

}  // namespace
}  // namespace dravik
