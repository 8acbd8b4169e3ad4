/*
 * Clicks the buttons of a real exit dialog against the fixture's documents and checks whether the
 * exit was confirmed, what reached the disk and what the user was told. The dialog takes its
 * choices from the documents when it is built, so a test opens and edits its pages first. Saving
 * happens later, inside the click on OK, and takes its answers from the scripted ui, so those have
 * to be queued before that click.
 */
#include "editor/ui/frm_exit.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <stdexcept>

#include "file_commands_fixture.h"

namespace dravik {
namespace {

using exit_dialog_test = testing::file_commands_fixture;

// A missing button fails the ASSERT, which leaves only this helper: the failure names the button
// and the calling test runs on.
void click(frm_exit& dialog, const char* button) {
    QPushButton* found = dialog.findChild<QPushButton*>(QString::fromUtf8(button));
    ASSERT_NE(found, nullptr) << button;
    QTest::mouseClick(found, Qt::LeftButton);
}

// The exit dialog for the fixture's documents, saving through the real saves.
std::unique_ptr<frm_exit> exit_dialog(exit_dialog_test& t) {
    // The callback holds the fixture by reference, so the dialog must not outlive the test that
    // made it.
    auto dialog = std::make_unique<frm_exit>(
        &t.window, exit_choices(*t.documents),
        [&t](const std::vector<exit_choice>& choices) {
            return save_ticked_documents(*t.documents, t.file_menu->files(), choices, t.ui);
        },
        dialog_look{});
    // show() returns at once, where a modal exec() would keep the test from clicking.
    dialog->show();
    return dialog;
}

TEST_F(exit_dialog_test, lists_every_document_and_ticks_the_changed_ones) {
    const std::string path = open("page.html", "<p>saved</p>");
    editbox.replace_selection("<!-- changed -->");
    const std::unique_ptr<frm_exit> dialog = exit_dialog(*this);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Save changes to ?"));
    const QListWidget* list = dialog->findChild<QListWidget*>(QStringLiteral("lst_files_to_save"));
    ASSERT_NE(list, nullptr);
    // The start page the fixture made plus the page opened above.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Untitiled-1.html"));
    EXPECT_EQ(list->item(1)->text(), QString::fromStdString(path));
    // The start page is still as it was made: nothing to save there.
    EXPECT_EQ(dialog->choices(), (std::vector<exit_choice>{{"Untitiled-1.html", false}, {path, true}}));

    click(*dialog, "cmd_checkall");
    EXPECT_EQ(dialog->choices(), (std::vector<exit_choice>{{"Untitiled-1.html", true}, {path, true}}));
    click(*dialog, "cmd_uncheckall");
    EXPECT_EQ(dialog->choices(), (std::vector<exit_choice>{{"Untitiled-1.html", false}, {path, false}}));
}

TEST_F(exit_dialog_test, a_ticked_document_that_is_not_saved_stops_the_exit) {
    open("page.html", "<p>saved</p>");
    const std::unique_ptr<frm_exit> dialog = exit_dialog(*this);
    ui.answer_save(std::nullopt);  // the untitled document's Save As is cancelled
    click(*dialog, "cmd_checkall");
    click(*dialog, "cmd_ok");
    EXPECT_FALSE(dialog->exit_confirmed());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(documents->code_window_col().size(), 2u);
    // Documents count from 1, so this is the untitled start page, not the page opened last.
    EXPECT_EQ(documents->current_doc_index(), 1) << "the document that was not saved is shown";
    EXPECT_TRUE(record(1).modified_without_save);
}

TEST_F(exit_dialog_test, ok_saves_the_ticked_documents_and_lets_the_exit_go_on) {
    const std::string path = open("page.html", "<p>saved</p>");
    // The caret goes to the front, so the file is expected to begin with the new comment.
    editbox.set_selection({0, 0});
    editbox.replace_selection("<!-- new -->");
    const std::unique_ptr<frm_exit> dialog = exit_dialog(*this);
    click(*dialog, "cmd_checkall");
    const std::string untitled = folder.file("untitled.html");
    ui.answer_save(untitled);
    click(*dialog, "cmd_ok");
    EXPECT_TRUE(dialog->exit_confirmed());
    EXPECT_EQ(testing::read_file_bytes(path), "<!-- new --><p>saved</p>");
    EXPECT_TRUE(std::filesystem::exists(untitled));
    // The one queued name was used up, so Save As was asked for the untitled page; the opened page
    // already had a path.
    EXPECT_EQ(ui.unanswered(), 0u);
}

TEST_F(exit_dialog_test, an_error_while_saving_is_told_and_stops_the_exit) {
    documents->hooks().calculate_autodate = [] { throw std::runtime_error("Permission denied"); };
    const std::unique_ptr<frm_exit> dialog = exit_dialog(*this);
    // The dates are brought up to date once the untitled page has its name.
    ui.answer_save(folder.file("named.html")).answer_message(message_answer::ok);
    click(*dialog, "cmd_checkall");
    click(*dialog, "cmd_ok");
    EXPECT_FALSE(dialog->exit_confirmed());
    // The exception's text follows the fixed sentence directly, with no space between.
    EXPECT_EQ(ui.asked().back().text, "Error while saving !Permission denied");
    EXPECT_EQ(ui.asked().back().icon, message_icon::warning);
}

TEST_F(exit_dialog_test, exit_without_saving_saves_nothing_and_the_close_box_and_cancel_cancel_the_exit) {
    const std::unique_ptr<frm_exit> leaving = exit_dialog(*this);
    click(*leaving, "cmd_exitnosave");
    EXPECT_TRUE(leaving->exit_confirmed());

    const std::unique_ptr<frm_exit> staying = exit_dialog(*this);
    staying->close();
    EXPECT_FALSE(staying->exit_confirmed());
    const std::unique_ptr<frm_exit> cancelled = exit_dialog(*this);
    click(*cancelled, "cmd_cancel");
    EXPECT_FALSE(cancelled->exit_confirmed());
    EXPECT_FALSE(cancelled->isVisible());
    EXPECT_TRUE(ui.asked().empty());
    // Nothing here edits the start page, yet its flag is set; still set after three dialogs, it
    // shows that no save cleared it.
    EXPECT_TRUE(record(1).modified_without_save);
}

TEST_F(exit_dialog_test, with_no_document_open_the_list_is_empty_and_ok_ends_the_program) {
    documents->close_current_document(true);
    const std::unique_ptr<frm_exit> dialog = exit_dialog(*this);
    EXPECT_TRUE(dialog->choices().empty());
    // No ticked entry means nothing can fail to save, so OK confirms straight away.
    click(*dialog, "cmd_ok");
    EXPECT_TRUE(dialog->exit_confirmed());
}

}  // namespace
}  // namespace dravik
