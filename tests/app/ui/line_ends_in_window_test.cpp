// A page written with LF line ends through the main window: opened, typed into and saved, it keeps
// them, and File Information says which line ends the file has.
#include <gtest/gtest.h>

#include <QTest>

#include "app/ui/main_window_fixture.h"
#include "editor/ui/file_commands.h"
#include "editor/ui/frm_doc_info.h"
#include "platform/ui/code_editor.h"
#include "shared/text_files.h"

namespace dravik {
namespace {

using testing::main_window_fixture;
using testing::read_file_bytes;

TEST_F(main_window_fixture, an_lf_page_typed_into_and_saved_keeps_its_lf_line_ends) {
    std::string bytes;
    for (int line = 1; line <= 11; ++line) bytes += "<p>line " + std::to_string(line) + " \xC3\xA9</p>\n";
    const std::string path = folder.write("lf page.html", bytes);
    prompts.answer_open(path);
    click("mnuopen");
    code_editor& editor = window.documents_area().editor();
    ASSERT_EQ(editor.text(), with_crlf_line_ends(bytes)) << "the editor holds CR LF";

    QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&editor, "Z");
    click("mnusave");
    EXPECT_EQ(read_file_bytes(path), bytes + "Z");

    const std::string copy = folder.file("copy of lf page.html");
    prompts.answer_save(copy);
    click("mnusaveas");
    EXPECT_EQ(read_file_bytes(copy), bytes + "Z") << "Save As writes the same bytes as Save";

    click("mnufile_fileinfo");
    const frm_doc_info* info = window.file_menu().document_info_window();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->box_text("txt_line_ends"), QStringLiteral("LF"));
    EXPECT_EQ(info->box_text("txt_encoding"), QStringLiteral("UTF-8"));
    EXPECT_EQ(prompts.asked().size(), 2u) << "only the file dialogs of Open and Save As were shown";
}

}  // namespace
}  // namespace dravik
