// The quick-table chooser as the main window wires it: opened from Table > Quick Table and from
// the toolbar, driven by keys the window system hands the window, and closed by the shut-down.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QToolButton>

#include "commands/ui/editing_commands.h"
#include "commands/ui/quick_table_chooser.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "shell/ui/main_surface.h"
#include "shell/ui/insert_toolbar.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;

// Opens the quick-table chooser from the menu and from the toolbar and ends it in two ways, by a
// choice and by closing the window. The command does not return until the chooser is done, so what
// happens meanwhile is queued on a zero timer before the command starts. The first round checks
// the inserted table and its undo caption. The second shows that a shut-down ends the wait early
// and inserts nothing.
struct quick_table_in_window : testing::main_window_fixture {
    code_editor& editor() { return window.documents_area().editor(); }
    quick_table_chooser& chooser() { return window.quick_table(); }
    // The caption counts only while the item is visible; a dash stands for a hidden item, so a
    // leftover caption cannot pass for a real one.
    std::string undo_item() {
        const menu_item& item = window.bars().SmartMenuXP1.at(window.bars().SmartMenuXP1.position_of("mnuundo1"));
        return item.visible ? item.caption : "-";
    }
    QToolButton* button_named(std::string_view tooltip) {
        for (const toolbar_button& b : toolbar_buttons())
            if (b.tooltip == tooltip) return window.surface().toolbar().button(b.index);
        return nullptr;
    }
};

TEST_F(quick_table_in_window, the_menu_item_and_the_toolbar_button_open_the_chooser_until_the_shut_down) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, dravik::testing::hang_limit_ms));
    // Replaces the chooser for new documents with a fixed answer, so no dialog opens and the page
    // is exactly "abcdef".
    window.documents_area().documents().hooks().new_document_chooser = [] { return std::optional<std::string>("abcdef"); };
    window.documents_area().documents().mnunew_Click();
    // Selects "cd", which the table replaces: the result keeps "ab" before it and "ef" behind it.
    editor().set_selection({2, 2});
    // Uses the tests' own time limit, so a slow machine does not end the wait before the queued
    // keys arrive.
    chooser().set_wait_limit(testing::hang_limit);

    QTimer::singleShot(0, [this] {
        ASSERT_TRUE(chooser().tool_window().IsShown());
        EXPECT_EQ(QApplication::activePopupWidget(), &chooser().picDropDown());
        // Counted from a single cell, two steps right give 3 columns and one step down gives 2
        // rows, as in quick_table_markup(2, 3). The keys go to the main window's handle although
        // the popup is the one open.
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return})
            QTest::keyClick(window.windowHandle(), key);
    });
    menu_bar_model& bar = window.bars().SmartMenuXP2;
    window.menu_views().view(menu_bar_id::SmartMenuXP2).action_at(bar.position_of("mnuquicktable"))->trigger();
    EXPECT_EQ(editor().text(), "ab" + quick_table_markup(2, 3) + "ef");
    EXPECT_EQ(undo_item(), "Before Insert Quick Table");

    QToolButton* button = button_named("Quick Table");
    ASSERT_NE(button, nullptr);
    bool opened = false;
    QTimer::singleShot(0, [this, &opened] {
        opened = chooser().tool_window().IsShown();
        // The page has unsaved changes, so closing asks about them; the answer must be ready
        // before close is called.
        testing::answer_exit_dialog("cmd_exitnosave");
        window.close();
    });
    QElapsedTimer waited;
    waited.start();
    button->click();
    EXPECT_TRUE(opened);
    // Without this the test would also pass if the wait merely ran out of time.
    EXPECT_LT(waited.elapsed(), testing::hang_limit.count()) << "the shut-down, not the wait's limit, ended the wait";
    EXPECT_FALSE(chooser().tool_window().IsShown());
    // Checked after the second opening, which ended without a choice, so no inserted text may be
    // on hand.
    EXPECT_EQ(window.editing().edit().hand_over().last_inserted_text, "");
}

}  // namespace
}  // namespace dravik
