/*
 * Drives the snippet editing dialog with clicks, keys and focus changes over a temporary folder,
 * then checks both the widgets and the files on disk. A snippet is one file in the store's folder,
 * named hvws_ plus the snippet's name; the code box shows its lines with bare line feeds while the
 * file holds CRLF. Message boxes are answered from a script, so a test queues an answer before the
 * step that raises the warning and then counts what was asked.
 */
#include "assist/ui/snippet_editor_dialog.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>

#include "platform/scripted_prompts.h"
#include "../snippet_fixtures.h"
#include "support/event_wait.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;
using ::testing::UnorderedElementsAre;
using testing::read_file_bytes;

// The folder is declared before the store because the store is built from its path. The dialog is
// opened by each test, so a test can add files first.
class snippet_editor_window : public ::testing::Test {
protected:
    void SetUp() override {
        // Seeds one snippet, tbl, with CRLF line ends, so a save that lost the carriage returns
        // would show in the bytes.
        folder.write("snippets/hvws_tbl", "<table>\r\n</table>");
    }
    std::unique_ptr<frm_code_snippet> open() {
        auto dialog = std::make_unique<frm_code_snippet>(store, prompts, dialog_look{});
        dialog->show();
        dialog->activateWindow();
        // Focus moves are part of what is tested, and they only work once the dialog is the active
        // window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get(), dravik::testing::hang_limit_ms));
        return dialog;
    }
    // Returns the bare file names with their prefix; comparing the whole set also catches a
    // leftover or stray file.
    std::vector<std::string> snippet_files() const { return testing::file_names_in(store.folder()); }

    testing::temp_folder folder;
    snippet_store store{folder.path()};
    scripted_prompts prompts;
};

TEST_F(snippet_editor_window, opens_on_the_first_snippet) {
    auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Code Snippets"));
    ASSERT_EQ(dialog->lst_snippets().count(), 1);
    EXPECT_EQ(dialog->lst_snippets().currentRow(), 0);
    // The text box holds line breaks as single line feeds, so the file's CRLF does not appear
    // here.
    EXPECT_EQ(dialog->rtb_code().toPlainText(), QStringLiteral("<table>\n</table>"));
    EXPECT_EQ(dialog->txt_name().text(), QStringLiteral("tbl"));
}

TEST_F(snippet_editor_window, name_box_drops_slashes_and_blanks_as_they_are_typed) {
    auto dialog = open();
    dialog->txt_name().clear();
    dialog->txt_name().setFocus();
    // Typed key by key, so the filter sees each character: the slash, the blank and the backslash
    // vanish, and the letters on either side close up.
    QTest::keyClicks(&dialog->txt_name(), "my/table \\one");
    EXPECT_EQ(dialog->txt_name().text(), QStringLiteral("mytableone"));
}

TEST_F(snippet_editor_window, rename_and_save_moves_the_file_keeping_its_bytes) {
    auto dialog = open();
    dialog->txt_name().setText(QStringLiteral("grid"));
    QTest::mouseClick(&dialog->cmd_save(), Qt::LeftButton);
    // Exactly one file may remain: the rename must not leave hvws_tbl beside hvws_grid.
    EXPECT_THAT(snippet_files(), UnorderedElementsAre("hvws_grid"));
    // The box showed only line feeds, yet the stored bytes must come out unchanged, CRLF included.
    EXPECT_EQ(read_file_bytes(store.file_of("grid")), "<table>\r\n</table>");
    ASSERT_EQ(dialog->lst_snippets().count(), 1);
    EXPECT_EQ(dialog->lst_snippets().currentItem()->text(), QStringLiteral("grid"));
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(snippet_editor_window, edited_code_is_saved_with_crlf_line_ends) {
    auto dialog = open();
    dialog->rtb_code().setPlainText(QStringLiteral("<ul>\n  <li></li>\n</ul>"));
    QTest::mouseClick(&dialog->cmd_save(), Qt::LeftButton);
    // The name was not touched, so the save overwrites the same file instead of adding one.
    EXPECT_THAT(snippet_files(), UnorderedElementsAre("hvws_tbl"));
    EXPECT_EQ(read_file_bytes(store.file_of("tbl")), "<ul>\r\n  <li></li>\r\n</ul>");
}

TEST_F(snippet_editor_window, pasted_name_with_a_slash_is_refused_on_save) {
    auto dialog = open();
    // Setting the text directly gets past the filter for typed keys, as the slash stays in, so
    // this reaches the check made on saving.
    dialog->txt_name().setText(QStringLiteral("a/b"));
    prompts.answer_message(message_answer::ok);
    QTest::mouseClick(&dialog->cmd_save(), Qt::LeftButton);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].icon, message_icon::warning);
    // A refused save changes nothing: no new file, and the old one keeps its name and its bytes. A
    // slash let through would turn the name into a path with a subfolder.
    EXPECT_THAT(snippet_files(), UnorderedElementsAre("hvws_tbl"));
    EXPECT_EQ(read_file_bytes(store.file_of("tbl")), "<table>\r\n</table>");
    EXPECT_TRUE(dialog->txt_name().hasFocus());
}

TEST_F(snippet_editor_window, leaving_a_name_with_a_backslash_warns_and_keeps_the_focus) {
    auto dialog = open();
    dialog->txt_name().setFocus();
    dialog->txt_name().setText(QStringLiteral("a\\b"));
    prompts.answer_message(message_answer::ok);
    dialog->rtb_code().setFocus();
    // The warning may come only after the focus change has been handled, so the test polls for it
    // instead of looking at once.
    EXPECT_TRUE(testing::wait_until([&] { return prompts.asked().size() == 1; }));
    EXPECT_TRUE(dialog->txt_name().hasFocus());

    // Tab to the next control is refused the same way.
    prompts.answer_message(message_answer::ok);
    QTest::keyClick(&dialog->txt_name(), Qt::Key_Tab);
    EXPECT_TRUE(testing::wait_until([&] { return prompts.asked().size() == 2; }));
    EXPECT_TRUE(dialog->txt_name().hasFocus());

    // A button clicked needs no check on the way: Close just closes.
    QTest::mouseClick(&dialog->cmd_close(), Qt::LeftButton);
    // That no further warning comes cannot be waited for as a condition, so a short pause gives a
    // late one time to appear before the count is checked.
    QTest::qWait(20);
    EXPECT_EQ(prompts.asked().size(), 2u);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(snippet_editor_window, new_save_and_remove) {
    auto dialog = open();
    QTest::mouseClick(&dialog->cmd_new(), Qt::LeftButton);
    // New only clears the selection and both boxes; the file appears with Save, which also selects
    // the new entry.
    EXPECT_TRUE(dialog->lst_snippets().selectedItems().isEmpty());
    EXPECT_TRUE(dialog->rtb_code().toPlainText().isEmpty());
    EXPECT_TRUE(dialog->txt_name().text().isEmpty());
    dialog->rtb_code().setPlainText(QStringLiteral("<hr>"));
    dialog->txt_name().setText(QStringLiteral("rule"));
    QTest::mouseClick(&dialog->cmd_save(), Qt::LeftButton);
    EXPECT_THAT(snippet_files(), UnorderedElementsAre("hvws_tbl", "hvws_rule"));
    EXPECT_EQ(dialog->lst_snippets().currentItem()->text(), QStringLiteral("rule"));

    // Removes the selected entry, which is the rule snippet just saved, and its file with it; tbl
    // is untouched.
    QTest::mouseClick(&dialog->cmd_remove(), Qt::LeftButton);
    EXPECT_THAT(snippet_files(), UnorderedElementsAre("hvws_tbl"));
    EXPECT_EQ(dialog->lst_snippets().count(), 1);
    EXPECT_EQ(dialog->txt_name().text(), QStringLiteral("rule")) << "the boxes keep their text";
}

TEST_F(snippet_editor_window, choosing_a_name_shows_its_snippet) {
    // Has to be written before the dialog opens, so that the list shows two names.
    folder.write("snippets/hvws_b", "bee");
    auto dialog = open();
    // Picks whichever of the two rows is not current, so the test does not depend on the order of
    // the names: with row 0 current it clicks row 1, otherwise row 0.
    const int other = dialog->lst_snippets().currentRow() == 0 ? 1 : 0;
    const QString name = dialog->lst_snippets().item(other)->text();
    // The item's rectangle is in viewport coordinates, so the click goes to the viewport and not
    // to the list widget around it.
    QTest::mouseClick(dialog->lst_snippets().viewport(), Qt::LeftButton, {},
                      dialog->lst_snippets().visualItemRect(dialog->lst_snippets().item(other)).center());
    EXPECT_EQ(dialog->txt_name().text(), name);
    EXPECT_EQ(dialog->rtb_code().toPlainText(), name == "b" ? QStringLiteral("bee") : QStringLiteral("<table>\n</table>"));
}

}  // namespace
}  // namespace dravik
