// The Table command in the main window: the wizard over the shown document, its insertion
// recorded as one undo step.
#include "app/ui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "shared/ui/dialog_preview.h"
#include "tables/main_table_markup.h"
#include "tables/ui/tableins.h"
#include "main_window_fixture.h"

namespace dravik {
namespace {

using table_wizard_in_window = testing::main_window_fixture;

// Once the wizard shows and its first preview settled, presses `button`.
void press_in_wizard(const char* button, bool& pressed) {
    QTimer::singleShot(0, [button, &pressed] {
        auto* wizard = qobject_cast<tableins*>(QApplication::activeModalWidget());
        ASSERT_NE(wizard, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([wizard] { return wizard->preview().settled(); }, 20000));
        wizard->findChild<QPushButton*>(button)->click();
        pressed = true;
    });
}

TEST_F(table_wizard_in_window, ok_replaces_the_selection_and_one_undo_gives_it_back) {
    code_editor& editor = window.documents_area().editor();
    editor.set_text("XYZ");
    editor.set_selection({0, 3});
    bool pressed = false;
    press_in_wizard("cmdok", pressed);
    window.commands().run("mnutable_click");
    ASSERT_TRUE(pressed);
    table_wizard_settings defaults;
    const std::string table = calculate_main_table_html(defaults).html;
    EXPECT_EQ(editor.text(), table);
    const menu_item& newest = window.bars().SmartMenuXP1.at(window.bars().SmartMenuXP1.position_of("mnuundo1"));
    EXPECT_TRUE(newest.visible);
    EXPECT_EQ(newest.caption, "Before Insert Table");
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(editor.text(), "XYZ");
}

TEST_F(table_wizard_in_window, cancel_changes_nothing_and_records_nothing) {
    code_editor& editor = window.documents_area().editor();
    editor.set_text("XYZ");
    const menu_item& newest = window.bars().SmartMenuXP1.at(window.bars().SmartMenuXP1.position_of("mnuundo1"));
    const std::string caption = newest.visible ? newest.caption : "-";
    bool pressed = false;
    press_in_wizard("cmdcancel", pressed);
    window.commands().run("mnutable_click");
    ASSERT_TRUE(pressed);
    EXPECT_EQ(editor.text(), "XYZ");
    EXPECT_EQ(newest.visible ? newest.caption : "-", caption);
}

}  // namespace
}  // namespace dravik
