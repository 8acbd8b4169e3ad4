// Pages whose bytes are valid in more than one encoding, or in none whole, through the main window:
// opened, typed into and saved, each keeps the encoding it declares and every byte the user did
// not touch, and File Information names the encoding.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "app/ui/main_window_fixture.h"
#include "editor/ui/file_commands.h"
#include "editor/ui/frm_doc_info.h"
#include "platform/ui/code_editor.h"
#include "support/modal_steps.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;
using testing::main_window_fixture;
using testing::read_file_bytes;

// A key that types `text`, as a keyboard layout or an input method sends it.
void type_text(code_editor& editor, const char* text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(text));
    QApplication::sendEvent(&editor, &press);
}

TEST_F(main_window_fixture, an_ascii_page_declaring_windows_1252_saves_a_typed_euro_as_its_byte) {
    const std::string head = "<html><head><meta charset=\"windows-1252\"><title>Prix en ";
    const std::string tail = "</title>\r\n<style>p{font-family:x;}</style></head></html>";
    const std::string path = folder.write("prix & co.html", head + tail);
    prompts.answer_open(path);
    click("mnuopen");
    code_editor& editor = window.documents_area().editor();
    ASSERT_EQ(editor.text(), head + tail);

    editor.set_selection({head.size(), 0});
    type_text(editor, "\xE2\x82\xAC");
    const std::size_t family = editor.text().find("x;}");
    editor.set_selection({family, 0});
    type_text(editor, "\xF0\x9F\x98\x80");
    click("mnusave");
    EXPECT_EQ(read_file_bytes(path), head + "\x80" + "</title>\r\n<style>p{font-family:\\1F600 x;}</style></head></html>");

    click("mnufile_fileinfo");
    const frm_doc_info* info = window.file_menu().document_info_window();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->box_text("txt_encoding"), QStringLiteral("Windows-1252"));
    EXPECT_EQ(prompts.asked().size(), 1u) << "only the file dialog of Open was shown";
}

// Every occurrence of `from` in `text` made `to`.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The way a user gives an old page a title and a style: the two dialogs write the characters,
// and Save writes each as the page's own charset can, the emoji inside the style sheet as a CSS
// escape, where a character reference would be read as text.
TEST_F(main_window_fixture, page_properties_and_insert_css_on_an_ascii_windows_1252_page_save_in_its_charset) {
    const std::string page =
        "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n"
        "<title>Old page</title>\r\n</head>\r\n<body>\r\n<p>caf&eacute; &amp; cr&egrave;me</p>\r\n</body>\r\n</html>\r\n";
    const std::string path = folder.write("old page.html", page);
    prompts.answer_open(path);
    click("mnuopen");
    code_editor& editor = window.documents_area().editor();
    ASSERT_EQ(editor.text(), page);

    testing::modal_steps steps({
        {"page_properties",
         [](QDialog& dialog) {
             child<QLineEdit>(dialog, "txttitle").setText(QString::fromUtf8("Prix en \xE2\x82\xAC"));
             child<QPushButton>(dialog, "cmdok").click();
         }},
        {"frmcss",
         [](QDialog& dialog) {
             testing::choose_entry(child<QComboBox>(dialog, "cmb_type_tag"), QStringLiteral("body"));
             child<QPushButton>(dialog, "cmd_next").click();
             auto& list = child<QTreeWidget>(dialog, "csslv");
             list.setCurrentItem(list.findItems("Font", Qt::MatchExactly).value(0));
             child<QComboBox>(dialog, "cmbfontffamily").setEditText(QString::fromUtf8("Caf\xC3\xA9 \xF0\x9F\x98\x80 Sans"));
             child<QPushButton>(dialog, "cmdok").click();
         }},
    });
    const menu_bar_model& bar = window.bars().SmartMenuXP2;
    window.menu_views().view(menu_bar_id::SmartMenuXP2).action_at(bar.position_of("mnupageprop"))->trigger();
    window.menu_views().view(menu_bar_id::SmartMenuXP2).action_at(bar.position_of("mnu_insert_css"))->trigger();
    ASSERT_EQ(steps.acted(), 2u);
    const std::string text(editor.text());
    ASSERT_NE(text.find("<title>Prix en \xE2\x82\xAC</title>"), std::string::npos) << text;
    ASSERT_NE(text.find("body {\r\nfont-family:Caf\xC3\xA9 \xF0\x9F\x98\x80 Sans;"), std::string::npos) << text;

    click("mnusave");
    const std::string saved = read_file_bytes(path);
    // The escape ends at its space; the space after it is the name's own.
    EXPECT_EQ(saved, replaced(replaced(replaced(text, "\xE2\x82\xAC", "\x80"), "\xC3\xA9", "\xE9"), "\xF0\x9F\x98\x80", "\\1F600 "));
    EXPECT_NE(saved.find("font-family:Caf\xE9 \\1F600  Sans;"), std::string::npos);

    click("mnufile_fileinfo");
    const frm_doc_info* info = window.file_menu().document_info_window();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->box_text("txt_encoding"), QStringLiteral("Windows-1252"));
    EXPECT_EQ(info->box_text("txt_filesize").toStdString(), std::to_string(saved.size()));
    EXPECT_EQ(prompts.asked().size(), 1u) << "only the file dialog of Open was shown";
}

TEST_F(main_window_fixture, a_utf8_page_with_a_stray_byte_keeps_it_and_says_so_once) {
    const std::string head = "<meta charset=\"utf-8\">\n<p>Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln \xA9 ";
    const std::string tail = "</p>\n";
    const std::string path = folder.write("stray byte.html", head + tail);
    prompts.answer_open(path);
    prompts.answer_message(message_answer::ok);
    click("mnuopen");
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[1].text, "1 byte of this page is not UTF-8 (at line 2)");

    code_editor& editor = window.documents_area().editor();
    const std::size_t end_of_words = editor.text().find("</p>");
    editor.set_selection({end_of_words, 0});
    type_text(editor, "\xC3\xA9");
    click("mnusave");
    EXPECT_EQ(read_file_bytes(path), head + "\xC3\xA9" + tail);

    click("mnufile_fileinfo");
    const frm_doc_info* info = window.file_menu().document_info_window();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->box_text("txt_encoding"), QStringLiteral("UTF-8, 1 byte kept as it was"));
    EXPECT_EQ(info->box_text("txt_line_ends"), QStringLiteral("LF"));
    EXPECT_EQ(prompts.asked().size(), 2u) << "the kept byte is told once, at Open";
}

}  // namespace
}  // namespace dravik
