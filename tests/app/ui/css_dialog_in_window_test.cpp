// CSS > Insert CSS in the main window: the dialog opens from the menu, its rule goes into the page
// and one undo record "Insert CSS Style" describes it; Cancel records nothing. The command
// "mnucssnewtag_click", which no menu offers, opens it through the window in front of it. The List
// page's Browse picks through the image dialog.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTimer>

#include "commands/ui/dialog_interface.h"
#include "dialogs/ui/insimg.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "shell/menu_dispatch.h"
#include "styles/ui/frmcss.h"
#include "support/editor_fixtures.h"
#include "support/modal_steps.h"
#include "support/occurrences.h"
#include "support/temp_folder.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::titled_page;

struct css_in_window : testing::main_window_fixture {
    // Clicks CSS > Insert CSS; once the dialog shows, picks `tag` and presses `button`.
    bool insert_css(const char* tag, const char* button) {
        bool pressed = false;
        QTimer::singleShot(0, [&pressed, tag, button] {
            auto* dialog = qobject_cast<frmcss*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            testing::choose_entry(*dialog->findChild<QComboBox*>("cmb_type_tag"), QString::fromUtf8(tag));
            dialog->findChild<QPushButton*>(button)->click();
            pressed = true;
        });
        menu_bar_model& bar = window.bars().SmartMenuXP2;
        window.menu_views().view(menu_bar_id::SmartMenuXP2).action_at(bar.position_of("mnu_insert_css"))->trigger();
        return pressed;
    }
    const clsundo* newest_record() {
        const clscodewindow* shown = window.documents_area().documents().shown_document();
        return shown->UNDOSTACK.empty() ? nullptr : &shown->UNDOSTACK.back();
    }
};

TEST_F(css_in_window, the_menu_item_opens_the_dialog_and_its_rule_is_one_undo_step) {
    code_editor& editor = window.documents_area().editor();
    editor.set_text(titled_page);
    editor.set_selection({0, 0});
    ASSERT_TRUE(insert_css("p", "cmdok"));
    EXPECT_TRUE(prompts.asked().empty());
    const std::string block = "\r\n<style type=\"text/css\">\r\n<!--\r\np {\r\n\r\n}\r\n-->\r\n</style>";
    std::string expected = titled_page;
    expected.insert(14, block);
    EXPECT_EQ(editor.text(), expected);
    EXPECT_EQ(editor.selection(), (text_range{14 + block.size(), 0}));
    const clsundo* record = newest_record();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->comcaption, "Insert CSS Style");
    // The record is the one insertion, wherever the comparison of the two texts lines it up.
    EXPECT_EQ(std::string(titled_page).insert(static_cast<std::size_t>(record->ebStart), record->Addtext), expected);
    EXPECT_TRUE(record->DelText.empty());
    const menu_item& undo = window.bars().SmartMenuXP1.at(window.bars().SmartMenuXP1.position_of("mnuundo1"));
    EXPECT_EQ(undo.caption, "Before Insert CSS Style");

    ASSERT_TRUE(insert_css("h1", "cmdok"));
    // The next rule ends the sheet, so it wins over the rules before it.
    std::string with_h1 = expected;
    with_h1.insert(expected.find("}\r\n-->") + 1, "\r\nh1 {\r\n\r\n}");
    EXPECT_EQ(editor.text(), with_h1);
    EXPECT_EQ(expected.insert(static_cast<std::size_t>(newest_record()->ebStart), newest_record()->Addtext), with_h1);

    window.commands().run("mnuundo1_click");
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(editor.text(), titled_page);
}

// A line break other than CR LF anywhere in `bytes`.
bool has_lone_line_break(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) return true;
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return true;
    }
    return false;
}

using testing::occurrences;

TEST_F(css_in_window, a_reopened_page_gets_its_second_rule_in_the_block_the_first_one_made) {
    code_editor& editor = window.documents_area().editor();
    editor.set_text(titled_page);
    ASSERT_TRUE(insert_css("p", "cmdok"));
    const std::string path = folder.file("styled page.html");
    prompts.answer_save(path);
    window.commands().run("mnusave_click");
    window.commands().run("mnuclose_click");
    prompts.answer_open(path);
    window.commands().run("mnuopen_click");
    ASSERT_EQ(window.documents_area().documents().shown_document()->FILENAME, path);

    ASSERT_TRUE(insert_css("h1", "cmdok"));
    window.commands().run("mnusave_click");
    const std::string saved = testing::read_file_bytes(path);
    EXPECT_EQ(occurrences(saved, "<style"), 1u) << saved;
    const std::size_t block = saved.find("<!--");
    EXPECT_LT(saved.find("p {", block), saved.find("h1 {", block)) << saved;
    EXPECT_LT(saved.find("h1 {", block), saved.find("-->", block)) << saved;

    window.commands().run("mnu_css_styletag_click");
    window.commands().run("mnusave_click");
    const std::string with_style_tag = testing::read_file_bytes(path);
    EXPECT_EQ(occurrences(with_style_tag, "<style"), 2u) << with_style_tag;
    EXPECT_FALSE(has_lone_line_break(with_style_tag)) << with_style_tag;
}

TEST_F(css_in_window, cancel_changes_nothing_and_records_nothing) {
    code_editor& editor = window.documents_area().editor();
    editor.set_text(titled_page);
    const clsundo* before = newest_record();
    const std::size_t records = window.documents_area().documents().shown_document()->UNDOSTACK.size();
    ASSERT_TRUE(insert_css("p", "cmdcancel"));
    EXPECT_EQ(editor.text(), titled_page);
    EXPECT_EQ(window.documents_area().documents().shown_document()->UNDOSTACK.size(), records);
    EXPECT_EQ(newest_record(), before);
}

TEST_F(css_in_window, the_pre_dialog_command_opens_the_editor_whose_rule_is_one_undo_step) {
    code_editor& editor = window.documents_area().editor();
    editor.set_text(titled_page);
    editor.set_selection({0, 0});
    const std::size_t records = window.documents_area().documents().shown_document()->UNDOSTACK.size();
    window.commands().run("mnucssnewtag_click");
    QWidget* pre_dialog = window.dialogs().open_window("frmprecss");
    ASSERT_NE(pre_dialog, nullptr);
    EXPECT_TRUE(pre_dialog->isVisible());
    pre_dialog->findChild<QPushButton*>("cmdok")->click();
    auto* dialog = qobject_cast<frmcss*>(window.dialogs().open_window("frmcss"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(window.dialogs().open_window("frmprecss"), nullptr);
    testing::choose_entry(*dialog->findChild<QComboBox*>("cmb_type_tag"), "p");
    dialog->findChild<QPushButton*>("cmdok")->click();

    std::string expected = titled_page;
    expected.insert(14, "\r\n<style type=\"text/css\">\r\n<!--\r\np {\r\n\r\n}\r\n-->\r\n</style>");
    EXPECT_EQ(editor.text(), expected);
    EXPECT_EQ(window.documents_area().documents().shown_document()->UNDOSTACK.size(), records + 1);
    EXPECT_EQ(newest_record()->comcaption, "Insert CSS Style");
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(editor.text(), titled_page);
}

TEST_F(css_in_window, the_list_browse_button_picks_through_the_image_dialog_in_its_own_mode) {
    code_editor& editor = window.documents_area().editor();
    editor.set_text(titled_page);
    const std::string image = program.folder() + "images/dot.gif";
    std::string field;
    std::vector<bool> tabs;
    testing::modal_steps driver({
        {"frmcss",
         [&field](QDialog& dialog) {
             testing::choose_entry(testing::child<QComboBox>(dialog, "cmb_type_tag"), "ul");
             testing::child<QPushButton>(dialog, "cmd_next").click();
             auto& list = testing::child<QTreeWidget>(dialog, "csslv");
             list.setCurrentItem(list.findItems("List", Qt::MatchExactly).value(0));
             testing::child<QPushButton>(dialog, "cmd_list_browse").click();
             field = testing::child<QComboBox>(dialog, "cmblist_style_image").currentText().toStdString();
             testing::child<QPushButton>(dialog, "cmdok").click();
         }},
        {"insimg",
         [&image, &tabs](QDialog& picker) {
             EXPECT_EQ(qobject_cast<insimg*>(&picker)->form_mode(), 10);
             auto& sheet = testing::child<QTabWidget>(picker, "SSTab1");
             for (int tab = 0; tab < sheet.count(); ++tab) tabs.push_back(sheet.isTabVisible(tab));
             testing::child<QComboBox>(picker, "cmb_img_file").setEditText(QString::fromStdString(image));
             testing::child<QPushButton>(picker, "cmd_ok").click();
         }},
    });
    menu_bar_model& bar = window.bars().SmartMenuXP2;
    window.menu_views().view(menu_bar_id::SmartMenuXP2).action_at(bar.position_of("mnu_insert_css"))->trigger();
    ASSERT_EQ(driver.acted(), 2u);
    EXPECT_EQ(tabs, (std::vector<bool>{true, false, false, false}));
    ASSERT_TRUE(field.ends_with("images/dot.gif")) << field;
    EXPECT_NE(editor.text().find("ul {\r\nlist-style-image:url(\"" + field + "\");\r\n}\r\n"), std::string::npos);
    EXPECT_EQ(newest_record()->comcaption, "Insert CSS Style");
}

TEST_F(css_in_window, a_typed_selector_or_value_cannot_end_the_style_block_and_a_bare_width_takes_pixels) {
    code_editor& editor = window.documents_area().editor();
    const std::string page = "<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>t</title>\r\n</head>\r\n<body></body>\r\n</html>";
    editor.set_text(page);
    editor.set_selection({page.find("</body>"), 0});
    testing::modal_steps driver({
        {"frmcss",
         [](QDialog& dialog) {
             testing::child<QLineEdit>(dialog, "txt_type_selector").setText("h2</style><script>alert(1)</script>");
             testing::child<QPushButton>(dialog, "cmd_next").click();
             auto& list = testing::child<QTreeWidget>(dialog, "csslv");
             list.setCurrentItem(list.findItems("Dimension", Qt::MatchExactly).value(0));
             testing::child<QComboBox>(dialog, "cmbdim_width").setEditText("50");
             testing::child<QComboBox>(dialog, "cmbdim_height").setEditText("1}body{display:none");
             testing::child<QPushButton>(dialog, "cmdok").click();
         }},
    });
    menu_bar_model& bar = window.bars().SmartMenuXP2;
    window.menu_views().view(menu_bar_id::SmartMenuXP2).action_at(bar.position_of("mnu_insert_css"))->trigger();
    ASSERT_EQ(driver.acted(), 1u);
    const std::string block =
        "\r\n<style type=\"text/css\">\r\n<!--\r\nh2\\3C /style>\\3C script>alert(1)\\3C /script> {\r\n"
        "height:1\\7D body\\7B display:none;\r\n\r\nwidth:50px;\r\n\r\n\r\n}\r\n-->\r\n</style>";
    std::string expected = page;
    // A new block goes behind the charset declaration.
    expected.insert(page.find("<meta charset=\"utf-8\">") + 22, block);
    EXPECT_EQ(editor.text(), expected);
}

}  // namespace
}  // namespace dravik
