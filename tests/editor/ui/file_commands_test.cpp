/*
 * Runs the File menu's commands by their registered names and checks what the user gets from them:
 * windows, dialogs, printed code and messages. The fixture starts each test with one untitled
 * document, so a file opened next is document 2. Prompts are scripted: an answer is queued before
 * the command that asks for it, and ui.asked() then tells what was asked. Printing takes its
 * printer from a source the tests replace with one that writes a PDF file.
 */
#include "editor/ui/file_commands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <filesystem>

#include "editor/undo_commands.h"
#include "editor/ui/frm_doc_info.h"
#include "file_commands_fixture.h"

namespace dravik {
namespace {

using file_commands_test = testing::file_commands_fixture;

TEST_F(file_commands_test, registers_the_file_menus_commands_by_name) {
    for (const char* name : {"mnuopen_click", "mnusave_click", "mnusaveas_click", "mnusaveall_click",
                             "mnusaveastemplate_click", "mnudddopen_click", "mnurecf1_click", "mnurecf7_click",
                             "mnuopeninternet_click", "mnufile_fileinfo_click", "mnuprintcode_click",
                             "mnufileexit_click"})
        EXPECT_TRUE(commands.contains(name)) << name;
}

TEST_F(file_commands_test, exit_closes_the_main_window) {
    window.show();
    commands.run("mnufileexit_click");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(file_commands_test, document_information_shows_an_opened_file_and_then_a_new_document) {
    const std::string path = open("page.html", "<p>caf\xC3\xA9</p>\r\n<p>two</p>");
    commands.run("mnufile_fileinfo_click");
    frm_doc_info* info = file_menu->document_info_window();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->windowTitle(), QStringLiteral("Document Information"));
    EXPECT_EQ(info->box_text("txt_filename"), QString::fromStdString(path));
    EXPECT_EQ(info->box_text("txt_status"), QStringLiteral("Not modified"));
    // The size is in bytes and the count below in characters: 11 for the first line, 2 for CR LF
    // and 10 for the second make 23, and the accented letter takes two bytes in UTF-8, which makes
    // 24.
    EXPECT_EQ(info->box_text("txt_filesize"), QStringLiteral("24"));
    EXPECT_EQ(info->box_text("txt_chars"), QStringLiteral("23"));
    EXPECT_EQ(info->box_text("txt_lines"), QStringLiteral("2"));
    EXPECT_EQ(info->box_text("txt_encoding"), QStringLiteral("UTF-8"));
    EXPECT_FALSE(info->box_text("txt_lastmod_date").isEmpty());
    EXPECT_FALSE(info->box_text("txt_lastac_date").isEmpty());
    EXPECT_EQ(info->box_text("txt_site"), QString());
    EXPECT_EQ(info->box_text("txt_siteroot"), QString());

    // Asked again for the untitled document, the same window shows no dates of the file before.
    documents->ebtab_TabClick(1);
    commands.run("mnufile_fileinfo_click");
    EXPECT_EQ(file_menu->document_info_window(), info);
    EXPECT_EQ(info->box_text("txt_filename"), QStringLiteral("Untitiled-1.html"));
    EXPECT_EQ(info->box_text("txt_status"), QStringLiteral("Modified without save"));
    for (const char* date : {"txt_lastmod_date", "txt_creation_date", "txt_lastac_date"})
        EXPECT_EQ(info->box_text(date), QString()) << date;
    EXPECT_FALSE(std::filesystem::exists(folder.file("tempdocinfo.txt")));
}

// The size is that of the file the text would be saved as, in the page's own encoding.
TEST_F(file_commands_test, document_information_shows_the_encoding_the_page_is_written_in) {
    struct page {
        std::string bytes;
        const char* encoding;
        const char* size;
        bool told = false;  // the page's kept bytes are said as it opens
    };
    // Each size differs if the text is measured in another encoding: the first page has 17
    // characters at one byte each but would take 19 bytes in UTF-8. A byte-order mark counts too,
    // so the second page is 3 + 9 = 12. The UTF-16 strings give their length because they hold
    // zero bytes, at which a plain literal would be cut off.
    const page pages[] = {
        {"<p>caf\xE9 cr\xE8me</p>", "Windows-1252", "17"},
        {"\xEF\xBB\xBF<p>\xC3\xA9</p>", "UTF-8 with byte-order mark", "12"},
        {std::string("\xFE\xFF\0<\0\xE9", 6), "UTF-16 BE", "6"},
        // A lone surrogate is kept as its two bytes: the page stays UTF-16.
        {std::string("\xFF\xFE<\0\x00\xD8", 6), "UTF-16 LE, 2 bytes kept as they were", "6", true},
        {"<meta charset=koi8-r>\xF0", "KOI8-R", "22"},
    };
    for (const page& p : pages) {
        ui.answer_open(folder.write("page.html", p.bytes));
        // The answer must be waiting before the command runs, since the message comes up while the
        // page is being opened.
        if (p.told) ui.answer_message(message_answer::ok);
        commands.run("mnuopen_click");
        commands.run("mnufile_fileinfo_click");
        frm_doc_info* info = file_menu->document_info_window();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->box_text("txt_encoding").toStdString(), p.encoding);
        EXPECT_EQ(info->box_text("txt_filesize").toStdString(), p.size) << p.encoding;
    }
}

// The size counts the line ends as the file has them.
TEST_F(file_commands_test, document_information_shows_the_line_ends_the_page_is_written_with) {
    struct page {
        std::string bytes;
        const char* line_ends;
        const char* size;
    };
    // The second page has mixed line ends and 19 bytes on disk, yet 20 are expected: it is
    // reported as CR LF, and both ends count two bytes, 8 + 2 + 8 + 2. In the third page the
    // literal is split after \xFE, as the letter a would otherwise be read as a further hex digit.
    const page pages[] = {
        {"<p>a</p>\n<p>b</p>\n", "LF", "18"},
        {"<p>a</p>\r\n<p>b</p>\n", "CR LF", "20"},
        {std::string("\xFF\xFE" "a\0\n\0", 6), "LF", "6"},
    };
    for (const page& p : pages) {
        open("page.html", p.bytes);
        commands.run("mnufile_fileinfo_click");
        frm_doc_info* info = file_menu->document_info_window();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->box_text("txt_line_ends").toStdString(), p.line_ends) << p.bytes;
        EXPECT_EQ(info->box_text("txt_filesize").toStdString(), p.size) << p.bytes;
    }
    documents->ebtab_TabClick(1);
    commands.run("mnufile_fileinfo_click");
    EXPECT_EQ(file_menu->document_info_window()->box_text("txt_line_ends"), QStringLiteral("CR LF")) << "a new document";
}

TEST_F(file_commands_test, open_webpage_from_the_internet_asks_for_the_address_in_a_modal_dialog) {
    bool shown = false;
    // The command does not return while its modal dialog is open, so the timer is set first and
    // fires inside the dialog's own event loop. Without the click on cmd_cancel the test would
    // hang there.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = dialog->objectName() == QStringLiteral("frm_open_from_internet");
        dialog->findChild<QPushButton*>(QStringLiteral("cmd_cancel"))->click();
    });
    commands.run("mnuopeninternet_click");
    EXPECT_TRUE(shown);
    EXPECT_EQ(documents->code_window_col().size(), 1u) << "Cancel opens nothing";
}

TEST_F(file_commands_test, print_code_prints_numbered_lines_and_leaves_the_document_alone) {
    open("page.html", "<p>one</p>\r\n<p>two</p>\r\n");
    // Builds a state that printing could disturb: an edit at offset 3, an undo record for it, a
    // caret and a style on the first three characters.
    editbox.set_selection({3, 3});
    editbox.replace_selection("ONE");
    push_undo_record(*documents, {"ONE", "one", 3, "Keypress"});
    editbox.set_style({0, 3}, text_styles::tag(60));
    const rich_text text = editbox.rich_text_in({0, editbox.length()});
    // A copy, not a reference, so that it keeps the flags and stacks as they were before printing.
    const clscodewindow before = record(2);

    const std::string pdf = folder.file("code.pdf");
    file_menu->set_printer_source([&] { return testing::pdf_printer(pdf); });
    commands.run("mnuprintcode_click");

    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
    EXPECT_EQ(editbox.rich_text_in({0, editbox.length()}), text);
    // Replacing the three characters at 3 left the caret at 3 + 3 = 6 with nothing selected.
    EXPECT_EQ(editbox.selection(), (text_range{6, 0}));
    EXPECT_EQ(record(2).modified_without_save, before.modified_without_save);
    EXPECT_EQ(record(2).UNDOSTACK, before.UNDOSTACK);
    EXPECT_EQ(record(2).REDOSTACK, before.REDOSTACK);
    EXPECT_EQ(ui.asked().size(), 1u) << "only the Open dialog";
}

TEST_F(file_commands_test, a_printer_that_cannot_start_is_reported) {
    // The folder in this path does not exist, so the PDF file cannot be created and printing fails
    // to start.
    file_menu->set_printer_source([&] { return testing::pdf_printer(folder.file("no/such/folder/code.pdf")); });
    ui.answer_message(message_answer::ok);
    commands.run("mnuprintcode_click");
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, "The code could not be printed: no printer is ready.");
}

TEST_F(file_commands_test, without_a_document_information_and_print_code_do_nothing) {
    documents->close_current_document(true);
    // Set by the printer source itself, so the test sees that no printer is even requested, not
    // just that nothing is printed.
    bool printer_made = false;
    file_menu->set_printer_source([&] {
        printer_made = true;
        return testing::pdf_printer(folder.file("code.pdf"));
    });
    commands.run("mnufile_fileinfo_click");
    commands.run("mnuprintcode_click");
    EXPECT_EQ(file_menu->document_info_window(), nullptr);
    EXPECT_FALSE(printer_made);
    EXPECT_TRUE(ui.asked().empty());
}

}  // namespace
}  // namespace dravik
