// Insert > DHTML Menu and Insert > Dropdown Menu in the main window: the real wizards over the
// shown document, the mouse-over menu undone in one step, and the drop-down menu on a page saved
// first, with its two undo records and its files beside the page.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>

#include "builders/dhtml_menu.h"
#include "builders/dropdown_menu_markup.h"
#include "builders/ui/frm_dropdownmenu.h"
#include "builders/ui/frmjsmenu.h"
#include "commands/ui/dialog_commands.h"
#include "dialogs/ui/linkins.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "shared/ui/dialog_preview.h"
#include "support/act_in_modal.h"
#include "support/event_wait.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;

// The tests clear the inherited `coloured` after their set-up, so that afterwards it holds just
// the ranges coloured by the command under test.
struct menu_builders_in_window : testing::colour_noting_window_fixture {
    std::string undo_item(const char* key) {
        // Gives "-" for a hidden item, so a caption left on an item that is not on offer cannot
        // pass for an undo step.
        const menu_item& entry = window.bars().SmartMenuXP1.at(window.bars().SmartMenuXP1.position_of(key));
        return entry.visible ? entry.caption : "-";
    }
    code_editor& editor() { return window.documents_area().editor(); }
};

TEST_F(menu_builders_in_window, the_mouse_over_menu_goes_in_place_of_the_selection_and_one_undo_takes_it_back) {
    editor().set_text("<body>old</body>");
    // "<body>" takes 6 characters, so {6, 3} is the word "old".
    editor().set_selection({6, 3});
    coloured.clear();
    bool acted = false;
    bool picked = false;
    // The action is set up before the click that opens the wizard, because that click does not
    // return until the modal dialog has closed. `acted` tells afterwards whether the dialog came
    // up at all; without it the checks inside could be skipped unnoticed.
    testing::act_in_modal<frmjsmenu>([&](frmjsmenu& w) {
        EXPECT_TRUE(testing::wait_until([&w] { return w.preview().ready(); }));
        // Nested for the same reason: the link picker is opened by cmdmadd, so its answers have to
        // be waiting before that button is clicked.
        testing::act_in_modal<linkins>([](linkins& picker) {
            child<QLineEdit>(picker, "txt_url").setText(QStringLiteral("index.html"));
            child<QLineEdit>(picker, "txtlinktxt").setText(QStringLiteral("Home"));
            child<QPushButton>(picker, "cmdok").click();
        }, picked);
        child<QPushButton>(w, "cmdmadd").click();
        child<QPushButton>(w, "cmdok").click();
    }, acted);
    click("mnudhtmlmenu");
    ASSERT_TRUE(acted);
    EXPECT_TRUE(picked);
    // The expected markup comes from the builder's own function. The test therefore checks where
    // the markup goes and what is recorded, not how the markup itself is formed.
    const std::string markup = calculate_dhtmlmenu_html(std::vector<dhtml_menu_item>{{"Home", "index.html"}}, true, {});
    EXPECT_EQ(std::string(editor().text()), "<body>" + markup + "</body>");
    // Exactly one range, from the insertion point over the length of the new markup: the text
    // around it is not coloured again.
    EXPECT_EQ(coloured, (std::vector<text_range>{{6, markup.size()}}));
    EXPECT_EQ(undo_item("mnuundo1"), "Before Insert DHTML Menu");
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(std::string(editor().text()), "<body>old</body>");
}

TEST_F(menu_builders_in_window, the_dropdown_menu_asks_for_a_save_first_then_writes_its_files_beside_the_page) {
    const std::string page = "<html><head><title>t</title></head><body></body></html>";
    editor().set_text(page);
    // 41 is the place directly behind "<body>": the head with its title ends at 35 and the body
    // tag adds 6.
    editor().set_selection({41, 0});
    // No ends the command: the builder would otherwise hold the test in its modal showing.
    prompts.answer_message(message_answer::no);
    click("mnudropdownmenu");
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().text, save_first_text);
    EXPECT_EQ(std::string(editor().text()), page);
    bool acted = false;

    const std::string saved = folder.file("site/index.html");
    // The folder has to exist before the save, which is answered with a path inside it.
    std::filesystem::create_directories(folder.file("site"));
    std::string menu;
    testing::act_in_modal<frm_dropdownmenu>([&](frm_dropdownmenu& w) {
        EXPECT_TRUE(dravik::testing::wait_until([&w] { return w.preview().ready(); }));
        child<QPushButton>(w, "cmd_additem").click();
        child<QLineEdit>(w, "txt_nodetext").setText(QStringLiteral("A"));
        child<QLineEdit>(w, "txt_nodeurl").setText(QStringLiteral("a.html"));
        // Worked out before cmd_ok, while the dialog and its tree are still there to be read.
        menu = calculate_dropdownmenu_html(w.tree());
        child<QPushButton>(w, "cmd_ok").click();
    }, acted);
    // The answers follow the order of the questions: Yes to saving first, then the file name. That
    // name also fixes the folder into which the style sheet and the csshover.htc file go.
    prompts.answer_message(message_answer::yes).answer_save(saved);
    click("mnudropdownmenu");
    ASSERT_TRUE(acted);
    // This page has no charset declaration, so the link goes directly behind "<head>", with a CR
    // LF on either side of it.
    const std::string head = "\r\n" + style_sheet_link("dropdownmenu.css") + "\r\n";
    EXPECT_EQ(std::string(editor().text()), "<html><head>" + head + "<title>t</title></head><body>" + menu + "</body></html>");
    EXPECT_EQ(undo_item("mnuundo1"), "Before Insert Dropdown Menu");
    EXPECT_TRUE(std::filesystem::exists(folder.file("site/dropdownmenu.css")));
    EXPECT_TRUE(std::filesystem::exists(folder.file("site/csshover.htc")));
    window.commands().run("mnusave_click");
    const std::string bytes = testing::read_file_bytes(saved);
    EXPECT_EQ(bytes, std::string(editor().text()));
    // Visits each CR in the saved file. For a CR that is the last byte, substr gives a single
    // character, so that case fails the check too.
    for (std::size_t cr = bytes.find('\r'); cr != std::string::npos; cr = bytes.find('\r', cr + 1))
        EXPECT_EQ(bytes.substr(cr, 2), "\r\n") << "a lone CR at " << cr;
    // The command left two records, and the newest stands first. Undoing from the second goes back
    // past both the menu and the style sheet link, to the page as it was before the command.
    window.commands().run("mnuundo2_click");
    EXPECT_EQ(std::string(editor().text()), page);
}

// What the preview shows of its links, once its last page has loaded.
std::string shown_link_texts(dialog_preview& preview) {
    EXPECT_TRUE(testing::wait_until([&preview] { return preview.ready() && preview.settled(); }));
    // textContent gives the text as the browser decoded it, so "Tom &amp; Jerry" in the source
    // reads "Tom & Jerry" here. Several links are joined by "|".
    const std::string script = "Array.from(document.querySelectorAll('a')).map(a => a.textContent).join('|')";
    std::string answer;
    // The caller compares the answer, which says more than whether the wait ran out.
    static_cast<void>(testing::wait_until([&] {
        answer = preview.run_script_and_wait(script, testing::hang_limit).value_or("<no answer>");
        // Asks again until the item's text turns up, as the page may still show an earlier state.
        // Both callers use a text that contains "Tom"; with another text this would run until the
        // time limit.
        return answer.find("Tom") != std::string::npos;
    }));
    return answer;
}

TEST_F(menu_builders_in_window, item_text_with_markup_characters_is_shown_whole_in_the_mouse_over_menu) {
    editor().set_text("<body></body>");
    editor().set_selection({6, 0});
    bool acted = false;
    bool picked = false;
    std::string shown;
    testing::act_in_modal<frmjsmenu>([&](frmjsmenu& w) {
        testing::act_in_modal<linkins>([](linkins& picker) {
            child<QLineEdit>(picker, "txt_url").setText(QStringLiteral("t.html"));
            child<QLineEdit>(picker, "txtlinktxt").setText(QStringLiteral("Tom & Jerry <new>"));
            child<QPushButton>(picker, "cmdok").click();
        }, picked);
        child<QPushButton>(w, "cmdmadd").click();
        // Read while the wizard is still open, between adding the item and confirming.
        shown = shown_link_texts(w.preview());
        child<QPushButton>(w, "cmdok").click();
    }, acted);
    click("mnudhtmlmenu");
    ASSERT_TRUE(acted);
    EXPECT_EQ(shown, "Tom & Jerry <new>");
    const std::string page(editor().text());
    // In the page itself the text has to be escaped, & as &amp; and < and > as &lt; and &gt;. The
    // search runs from the tag's end to the closing tags, so nothing may be lost or added in
    // between.
    EXPECT_NE(page.find("\">Tom &amp; Jerry &lt;new&gt;</font></a>"), std::string::npos) << page;
}

TEST_F(menu_builders_in_window, item_text_with_markup_characters_is_shown_whole_in_the_dropdown_menu) {
    const std::string page = "<html><head><meta charset=\"utf-8\"><title>t</title></head><body></body></html>";
    editor().set_text(page);
    // The caret goes directly before "</body>", searched for because the head is longer here than
    // in the other tests.
    editor().set_selection({page.find("</body>"), 0});
    std::filesystem::create_directories(folder.file("site"));
    bool acted = false;
    std::string shown;
    testing::act_in_modal<frm_dropdownmenu>([&](frm_dropdownmenu& w) {
        child<QPushButton>(w, "cmd_additem").click();
        child<QLineEdit>(w, "txt_nodetext").setText(QStringLiteral("Tom & Jerry <new>"));
        child<QLineEdit>(w, "txt_nodeurl").setText(QStringLiteral("t.html"));
        shown = shown_link_texts(w.preview());
        child<QPushButton>(w, "cmd_ok").click();
    }, acted);
    prompts.answer_message(message_answer::yes).answer_save(folder.file("site/index.html"));
    click("mnudropdownmenu");
    ASSERT_TRUE(acted);
    EXPECT_EQ(shown, "Tom & Jerry <new>");
    const std::string written(editor().text());
    EXPECT_NE(written.find("<li><a href=\"t.html\">Tom &amp; Jerry &lt;new&gt;</a></li>"), std::string::npos) << written;
    // The style sheet's link goes behind the charset declaration.
    EXPECT_EQ(written.find("<html><head><meta charset=\"utf-8\">\r\n" + style_sheet_link("dropdownmenu.css")), 0u)
        << written;
}

}  // namespace
}  // namespace dravik
