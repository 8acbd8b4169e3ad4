// Commands that change the page outside the editor's keys, each taken back and done again with
// Ctrl+Z and Ctrl+Y as one step on top of what was typed before: the title box, the property panel
// after a tag-tree click, File > Save refreshing a self-updating date, and the credit banner of a
// template save.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include <functional>

#include "dialogs/autodates.h"
#include "editor/ui/document_area.h"
#include "inspector/ui/property_panel.h"
#include "inspector/ui/tag_tree_model.h"
#include "platform/ui/code_editor.h"
#include "shell/ui/side_panel.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

struct undo_steps_in_window : testing::main_window_fixture {
    undo_steps_in_window() {
        window.show_after_start_up();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, testing::hang_limit_ms));
    }
    int pages_opened = 0;
    code_editor& editor() { return window.documents_area().editor(); }
    std::string text() { return std::string(editor().text()); }
    // Opens `page` from a file of its own through File > Open, the caret after `caret_after`. (Two
    // tabs of one file would ask about each other when one is saved.)
    void open_page(const std::string& page, const std::string& caret_after) {
        prompts.answer_open(folder.write("page " + std::to_string(++pages_opened) + ".html", page));
        window.commands().run("mnuopen_click");
        editor().setFocus();
        editor().set_selection({page.find(caret_after) + caret_after.size(), 0});
    }
    // A key typed where the focus now is, as the user types it.
    void key(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(QApplication::focusWidget(), k, m); }
};

struct command_case {
    const char* caption;
    std::string page;
    std::string caret_after;
    std::function<void(undo_steps_in_window&)> run;
};

TEST_F(undo_steps_in_window, each_command_is_one_step_over_the_typing_before_it) {
    const std::string old_date = build_autodate_marker({0, 3, 0}, " 5.1.2011");
    const command_case cases[] = {
        {"Page Title", "<html><head><title>Old</title></head><body></body></html>", "<body>",
         [](undo_steps_in_window& t) {
             auto* box = t.window.findChild<QLineEdit*>(QStringLiteral("txt_pagetitle"));
             ASSERT_NE(box, nullptr);
             ASSERT_EQ(box->text(), QStringLiteral("Old"));
             QTest::mouseClick(box, Qt::LeftButton);
             box->selectAll();
             QTest::keyClicks(box, "New title");
             QTest::keyClick(box, Qt::Key_Return);
             // Ctrl+Z goes on in the box, where the user still is.
             ASSERT_EQ(QApplication::focusWidget(), box);
         }},
        {"Set width", "<p>x</p><img src=\"a.gif\">", "<img src=\"a.gif\">",
         [](undo_steps_in_window& t) {
             QTest::mouseClick(&t.window.side_panel_tabs().refresh_button(), Qt::LeftButton);
             QTreeView& tree = t.window.side_panel_tabs().tag_tree();
             tree.expandAll();
             const tag_tree_model& model = t.window.side_panel_handling().tags->model();
             const QModelIndex img = model.index_of(3);
             ASSERT_EQ(img.data().toString(), QStringLiteral("<img>"));
             const QRect item = tree.visualRect(img);
             QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                               QPoint(item.left() + tree.fontMetrics().horizontalAdvance(img.data().toString()) / 2,
                                      item.center().y()));
             QLineEdit& width = t.window.property_tabs().proptxt(2);
             ASSERT_EQ(t.window.property_tabs().proplbl(2).text(), QStringLiteral("width "));
             QTest::mouseClick(&width, Qt::LeftButton);
             QTest::keyClicks(&width, "10");
             QTest::keyClick(&width, Qt::Key_Return);
             // The user goes back to the page for Ctrl+Z: in the cell it would undo the cell's typing.
             QTest::mouseClick(t.editor().viewport(), Qt::LeftButton);
         }},
        {"Update Dates", "<p>" + old_date + "</p><p></p>", "</p><p>",
         [](undo_steps_in_window& t) { QTest::keyClick(&t.editor(), Qt::Key_S, Qt::ControlModifier); }},
        {"Credit", "<html><body></body></html>", "<body>",
         [](undo_steps_in_window& t) {
             t.prompts.answer_save(t.folder.file("mine.dvkt"));
             t.window.commands().run("mnusaveastemplate_click");
         }},
    };
    for (const command_case& c : cases) {
        SCOPED_TRACE(c.caption);
        open_page(c.page, c.caret_after);
        QTest::keyClicks(&editor(), "abc");
        const std::string typed = text();
        c.run(*this);
        const std::string done = text();
        ASSERT_NE(done, typed) << "the command changed the page";
        EXPECT_EQ(newest_undo(), std::string("Before ") + c.caption);

        key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(text(), typed) << "the command's change alone is taken back";
        key(Qt::Key_Z, Qt::ControlModifier);
        std::string without_c = typed;
        without_c.erase(typed.find("abc"), 3);
        EXPECT_EQ(text(), without_c) << "then the typing before it, as one step";
        key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(text(), typed);
        key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(text(), done);
    }
}

TEST_F(undo_steps_in_window, ctrl_z_in_the_title_box_takes_the_new_title_back_and_the_box_follows) {
    open_page("<html><head><title>Old</title></head><body></body></html>", "<body>");
    window.commands().run("mnubold_click");
    auto* box = window.findChild<QLineEdit*>(QStringLiteral("txt_pagetitle"));
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "Home");
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(text(), "<html><head><title>Home</title></head><body><b></b></body></html>");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), "<html><head><title>Old</title></head><body><b></b></body></html>");
    EXPECT_EQ(box->text(), QStringLiteral("Old")) << "the box shows the page's title again";
    EXPECT_EQ(newest_undo(), "Before Bold");
    QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("Home"));
}

}  // namespace
}  // namespace dravik
