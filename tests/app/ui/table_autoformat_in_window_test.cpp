// The table auto-format command in the main window: the dialog shows modeless, and its OK puts
// the frame over the editor's selection of that moment as one undo step.
#include "app/ui/main_window.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <filesystem>

#include "commands/ui/dialog_interface.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "support/widget_lookup.h"
#include "tables/rounded_corners.h"
#include "main_window_fixture.h"

namespace dravik {
namespace {

using table_autoformat_in_window = testing::main_window_fixture;
using testing::child;

// The command does not wait for this dialog, so the test can call it and then work the fields
// directly, with no actions queued in advance.
TEST_F(table_autoformat_in_window, ok_frames_the_selection_of_that_moment_and_one_undo_gives_the_bytes_back) {
    code_editor& editor = window.documents_area().editor();
    editor.set_text("<p>ABC</p>");
    window.commands().run("mnutableformat_click");
    QWidget* dialog = window.dialogs().open_window("table_autoformat");
    ASSERT_NE(dialog, nullptr) << "the command returns with the dialog open";
    EXPECT_EQ(dialog->windowTitle(), "Table Autoformat");
    auto& tabs = child<QTabWidget>(*dialog, "SSTab1");
    ASSERT_EQ(tabs.count(), 3);
    EXPECT_EQ(tabs.tabText(0) + tabs.tabText(1) + tabs.tabText(2), "Tab 0Tab 1Tab 2");

    // The path ends in a slash because the image names are appended to it as they are when the
    // files are looked up below.
    const std::string images = folder.path() + "site/";
    std::filesystem::create_directories(images);
    child<QLineEdit>(*dialog, "txttbackcolor").setText("#FF0000");
    child<QLineEdit>(*dialog, "txtwpbackcolor").setText("#FFFFFF");
    child<QLineEdit>(*dialog, "txtroundbodir").setText(QString::fromStdString(images));
    // Offset 3 skips the opening tag and length 3 covers ABC. Selecting after the dialog has
    // opened proves that OK reads the selection then, not when the command started.
    editor.set_selection({3, 3});  // chosen while the dialog stands open
    child<QPushButton>(*dialog, "cmdok").click();

    // The frame replaces ABC and leaves the paragraph tags in place. Of the two colours entered,
    // the expected markup is built from the first.
    EXPECT_EQ(editor.text(), "<p>" + rounded_gethtml("#FF0000") + "</p>");
    for (const char* name : {"botleft.jpg", "botright.jpg", "topleft.jpg", "topright.jpg"})
        EXPECT_TRUE(std::filesystem::exists(images + name)) << name;
    // A null result means OK has closed the dialog, so the lookup by name finds nothing open any
    // more.
    EXPECT_EQ(window.dialogs().open_window("table_autoformat"), nullptr);
    const menu_item& newest = window.bars().SmartMenuXP1.at(window.bars().SmartMenuXP1.position_of("mnuundo1"));
    EXPECT_TRUE(newest.visible);
    EXPECT_EQ(newest.caption, "Before Table Autoformat");
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(editor.text(), "<p>ABC</p>");
}

}  // namespace
}  // namespace dravik
