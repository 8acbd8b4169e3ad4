// The Table command in the main window: the wizard over the shown document, its insertion
// recorded as one undo step.
#include "app/ui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>

#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "shared/ui/dialog_preview.h"
#include "tables/main_table_markup.h"
#include "tables/ui/tableins.h"
#include "main_window_fixture.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

using table_wizard_in_window = testing::main_window_fixture;

// Once the wizard shows and its first preview settled, presses `button`.
void press_in_wizard(const char* button, bool& pressed) {
    // The wizard is modal and holds up the command that opens it, so the press is queued before
    // the command runs. The flag is captured by reference and must live until the timer has fired.
    QTimer::singleShot(0, [button, &pressed] {
        auto* wizard = qobject_cast<tableins*>(QApplication::activeModalWidget());
        // On failure this leaves the lambda with the flag still false, which the calling test then
        // reports.
        ASSERT_NE(wizard, nullptr);
        EXPECT_TRUE(dravik::testing::wait_until([wizard] { return wizard->preview().settled(); }));
        wizard->findChild<QPushButton*>(button)->click();
        pressed = true;
    });
}

TEST_F(table_wizard_in_window, ok_puts_the_table_on_its_own_lines_at_the_caret_and_one_undo_gives_it_back) {
    code_editor& editor = window.documents_area().editor();
    editor.set_text("XYZ");
    // The caret stands between X and Y, so the text is split there and nothing is replaced.
    editor.set_selection({1, 0});
    bool pressed = false;
    press_in_wizard("cmdok", pressed);
    window.commands().run("mnutable_click");
    ASSERT_TRUE(pressed);
    // The wizard is accepted untouched, so default settings must give the same table.
    table_wizard_settings defaults;
    const std::string table = calculate_main_table_html(defaults).html;
    EXPECT_EQ(editor.text(), "X\r\n" + table + "\r\nYZ");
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
    // The caption is copied while the item is held by reference, so the last check compares the
    // old text with the item's state after the cancel.
    const std::string caption = newest.visible ? newest.caption : "-";
    bool pressed = false;
    press_in_wizard("cmdcancel", pressed);
    window.commands().run("mnutable_click");
    ASSERT_TRUE(pressed);
    EXPECT_EQ(editor.text(), "XYZ");
    EXPECT_EQ(newest.visible ? newest.caption : "-", caption);
}

// On a saved page, each image style chosen in the wizard writes its images beside the page and
// inserts markup that addresses them from it.
TEST_F(table_wizard_in_window, the_image_styles_write_their_images_beside_a_saved_page) {
    const std::string page = folder.file("site/p.html");
    // The page is written to disk before the open command runs, and its directory is where the
    // images are later looked for.
    folder.write("site/p.html", "<p>page</p>\r\n");
    prompts.answer_open(page);
    window.commands().run("mnuopen_click");
    code_editor& editor = window.documents_area().editor();
    // Each case names a style, the files it must write and one address its markup must hold. The
    // dotted style writes two images, of which the address of the first is checked.
    struct {
        const char* style;
        std::vector<std::string> images;
        const char* address;
    } const cases[] = {
        {"Tab Table", {"tabtable__.jpg"}, "src=\"./tabtable__.jpg\""},
        {"Dotted Table with Heading", {"dot_.bmp", "hvnodot.gif"}, "background=\"./dot_.bmp\""},
        {"Gradient Heading Table", {"grd__h75.jpg"}, "background=\"./grd__h75.jpg\""},
    };
    for (const auto& c : cases) {
        // Clearing the text keeps the markup of one style from satisfying the search for the next.
        editor.set_text("");
        bool pressed = false;
        // Capturing by reference is sound here because the command below runs the wizard to its
        // end within the same pass of the loop.
        QTimer::singleShot(0, [&] {
            auto* wizard = qobject_cast<tableins*>(QApplication::activeModalWidget());
            ASSERT_NE(wizard, nullptr);
            EXPECT_TRUE(dravik::testing::wait_until([wizard] { return wizard->preview().settled(); }));
            wizard->findChild<QTabWidget*>("tabtable")->setCurrentIndex(2);
            auto* list = wizard->findChild<QListWidget*>("lst_style");
            // The style is picked by its exact caption, and the caption must exist in the list,
            // since the first match is taken without a check.
            list->setCurrentItem(list->findItems(c.style, Qt::MatchExactly).front());
            wizard->findChild<QPushButton*>("cmdok")->click();
            pressed = true;
        });
        window.commands().run("mnutable_click");
        ASSERT_TRUE(pressed) << c.style;
        for (const std::string& image : c.images) EXPECT_TRUE(std::filesystem::exists(folder.file("site/" + image))) << image;
        EXPECT_NE(editor.text().find(c.address), std::string::npos) << c.style << ": " << editor.text();
    }
}

}  // namespace
}  // namespace dravik
