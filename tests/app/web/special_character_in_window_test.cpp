// Insert > Character > Special Character in the main window: the real picker over the shown
// document, its answer put in place of the selection without recolouring and undone in one step,
// and a double-click that chooses nothing leaving the text as it was.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>

#include "dialogs/web/picker_driver.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "platform/ui/web_view.h"
#include "support/browser_engine.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

struct special_character_in_window : testing::colour_noting_window_fixture {
    void choose_special_character(const std::function<void(special_character&)>& act) {
        bool acted = false;
        testing::when_picker_shows(act, acted);
        menu_bar_model& model = window.bars().SmartMenuXP1;
        window.menu_views().view(menu_bar_id::SmartMenuXP1).action_at(model.position_of("mnuspecialch"))->trigger();
        EXPECT_TRUE(acted);
    }
};

TEST_F(special_character_in_window, a_double_click_on_the_copyright_row_replaces_the_selection_uncoloured) {
    code_editor& editor = window.documents_area().editor();
    editor.set_text("<p>x</p>");
    editor.set_selection({3, 1});
    coloured.clear();
    choose_special_character([](special_character& d) { EXPECT_EQ(testing::double_click_cell(d, "copy;", 2), "done"); });
    EXPECT_EQ(std::string(editor.text()), "<p>&copy;</p>");
    EXPECT_EQ(editor.selection(), (text_range{3 + 6, 0}));
    EXPECT_TRUE(coloured.empty());
    EXPECT_EQ(newest_undo(), "Before Insert Special Character");
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(std::string(editor.text()), "<p>x</p>");
}

TEST_F(special_character_in_window, a_double_click_below_the_table_inserts_nothing_and_unselects) {
    code_editor& editor = window.documents_area().editor();
    editor.set_text("<p>x</p>");
    editor.set_selection({3, 1});
    const std::string undo = newest_undo();
    choose_special_character([](special_character& d) { EXPECT_EQ(testing::double_click_below_table(d), "done"); });
    EXPECT_EQ(std::string(editor.text()), "<p>x</p>");
    EXPECT_EQ(editor.selection(), (text_range{3, 0}));
    EXPECT_EQ(newest_undo(), undo);
    EXPECT_TRUE(prompts.asked().empty());
}

// The keys reach the browser's renderer, which takes the focus from the view.
QWidget& renderer_of(special_character& picker) {
    QWidget* renderer = testing::renderer_of(picker.browser());
    EXPECT_NE(renderer, nullptr);
    return renderer ? *renderer : static_cast<QWidget&>(picker.browser());
}

TEST_F(special_character_in_window, the_arrows_walk_the_list_and_enter_inserts_the_row) {
    code_editor& editor = window.documents_area().editor();
    editor.set_text("<p>x</p>");
    editor.set_selection({3, 1});
    choose_special_character([](special_character& d) {
        QWidget& list = renderer_of(d);
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Down);  // the first row
        QTest::keyClick(&list, Qt::Key_Down);  // the second, the copyright sign
        QTest::keyClick(&list, Qt::Key_Up);
        QTest::keyClick(&list, Qt::Key_Down);
        QTest::keyClick(&list, Qt::Key_Return);
        EXPECT_TRUE(testing::wait_until([&d] { return !d.isVisible(); })) << "Enter took no row";
    });
    EXPECT_EQ(std::string(editor.text()), "<p>&copy;</p>");
    EXPECT_EQ(newest_undo(), "Before Insert Special Character");
}

TEST_F(special_character_in_window, tab_leaves_the_list_and_escape_in_it_closes_the_picker) {
    code_editor& editor = window.documents_area().editor();
    editor.set_text("<p>x</p>");
    choose_special_character([](special_character& d) {
        QWidget& list = renderer_of(d);
        list.setFocus();
        // The browser hands the focus on once its renderer has had the key: on a busy machine that
        // is some turns of the event loop later.
        const auto left_the_list = [&d, &list] {
            QWidget* next = QApplication::focusWidget();
            return next && next != &list && !d.browser().isAncestorOf(next);
        };
        QTest::keyClick(&list, Qt::Key_Tab);
        EXPECT_TRUE(testing::wait_until(left_the_list)) << "Tab stayed in the list";
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(testing::wait_until(left_the_list)) << "Shift+Tab stayed in the list";
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Escape);
        EXPECT_TRUE(testing::wait_until([&d] { return !d.isVisible(); })) << "Escape in the list left the picker open";
    });
    EXPECT_EQ(std::string(editor.text()), "<p>x</p>");
}

}  // namespace
}  // namespace dravik
