/*
 * Drives a real document area with menu commands and mouse clicks on its tabs, then reads back the
 * editor, the tabs and the prompts. The fixture opens one blank page; a test that needs a second
 * document runs the new command, which takes its text from the chooser hook. Switching tabs has to
 * store the state of the page being left and restore that of the page being entered, as both share
 * one editor.
 */
#include "editor/ui/document_area.h"

#include <gtest/gtest.h>

#include <QTest>

#include "editor/ui/document_tab_bar.h"
#include "platform/scripted_prompts.h"
#include "platform/ui/code_editor.h"
#include "shared/text_files.h"
#include "shell/menu_table.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

struct document_area_test : ::testing::Test {
    testing::temp_folder folder;
    menu_bars bars;
    scripted_prompts prompts;
    command_registry commands;
    // Declared last so that it is destroyed first, while the menus, prompts and commands it was
    // given still exist.
    std::unique_ptr<document_area> area;

    document_area_test() {
        build_menus(bars, folder.path());
        area = std::make_unique<document_area>(nullptr, bars, prompts, std::string(DRAVIK_PROGRAM_DATA) + "/", commands);
        area->resize(600, 400);
        area->show();
        area->documents().new_untitled_document();
        // Set after the first page is made, so that page is the blank one and a later new document
        // gets 200 lines, enough to scroll.
        area->documents().hooks().new_document_chooser = [] {
            std::string lines;
            for (int n = 1; n <= 200; ++n) lines += "<p>line " + std::to_string(n) + "</p>\r\n";
            return std::optional<std::string>(lines);
        };
    }
    code_editor& editor() { return area->editor(); }
    void click_tab(int tab) {
        document_tab_bar& tabs = area->tabs();
        // Tabs are counted from 1 here, as current_doc_index() does, but from 0 in the tab bar.
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(tab - 1).center());
    }
};

TEST_F(document_area_test, starts_with_the_blank_page_in_the_editor) {
    EXPECT_EQ(editor().text(),
              with_crlf_line_ends(testing::read_file_bytes(std::string(DRAVIK_PROGRAM_DATA) + "/basic/blank.html")));
    EXPECT_EQ(area->tabs().count(), 1);
    EXPECT_EQ(area->tabs().tabText(0), QStringLiteral("Untitiled-1.html"));
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(document_area_test, a_users_tab_click_switches_and_restores_the_look_caret_and_top_line) {
    commands.run("mnunew_click");
    ASSERT_EQ(area->tabs().count(), 2);
    editor().set_style({0, 3}, text_styles::tag(64));
    editor().set_style({10, 4}, text_styles::attribute_value);
    // With two characters per line end, 505 falls in the 33rd line, above the top line set next.
    // Restoring the caret must therefore not scroll it into view.
    editor().set_selection({505, 0});
    editor().set_first_visible_line(40);
    const rich_text look = editor().rich_text_in({0, editor().length()});

    click_tab(1);
    EXPECT_EQ(area->documents().current_doc_index(), 1);
    EXPECT_EQ(editor().text().substr(0, 15), "<!DOCTYPE html>");
    editor().set_selection({0, 0});
    editor().replace_selection("<!-- edited -->");

    click_tab(2);
    EXPECT_EQ(editor().rich_text_in({0, editor().length()}), look);
    EXPECT_EQ(editor().selection(), (text_range{505, 0}));
    EXPECT_EQ(editor().first_visible_line(), 40u);

    // Going back once more shows that the edit made in the first page was stored when its tab was
    // left.
    click_tab(1);
    EXPECT_EQ(editor().text().substr(0, 15), "<!-- edited -->");
}

TEST_F(document_area_test, closing_the_last_document_hides_the_editor_and_new_brings_it_back) {
    commands.run("mnuclose_click");
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(area->tabs().count(), 0);
    // With no document left, both close commands must do nothing and ask nothing.
    commands.run("mnucloseall_click");
    commands.run("mnuclose_click");
    EXPECT_TRUE(prompts.asked().empty()) << "the untouched new page had nothing to save";

    commands.run("mnunew_click");
    EXPECT_TRUE(editor().isVisible());
    // The number goes on to 2: closing the first page does not free its name.
    EXPECT_EQ(area->tabs().tabText(0), QStringLiteral("Untitiled-2.html"));
}

}  // namespace
}  // namespace dravik
