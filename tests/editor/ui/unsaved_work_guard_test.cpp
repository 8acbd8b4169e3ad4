// SIGTERM ends the program through its normal close with every unsaved page kept as a recovery
// copy, and the next start offers the copies back.
#include "editor/ui/unsaved_work_guard.h"

#include <QSignalSpy>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <csignal>

#include "editor/recovery_copies.h"
#include "file_commands_fixture.h"

namespace dravik {
namespace {

using guard_test = testing::file_commands_fixture;

TEST_F(guard_test, sigterm_keeps_every_unsaved_page_and_closes_without_a_question) {
    remove_recovery_copies(recovery_folder());
    const std::string path = open("page.html", "<p>saved</p>");
    editbox.set_selection({0, 0});
    editbox.replace_selection("unsaved ");
    open("other.html", "<p>untouched</p>");
    window.show();
    const std::size_t asked = ui.asked().size();

    ASSERT_EQ(std::raise(SIGTERM), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return file_menu->guard().ending_on_request() && !window.isVisible(); }, 120000));
    EXPECT_TRUE(file_menu->confirm_exit()) << "the close asks nothing";
    EXPECT_EQ(ui.asked().size(), asked);
    EXPECT_EQ(testing::read_file_bytes(path), "<p>saved</p>") << "never written over the user's file";
    const std::vector<recovery_page> copies = read_recovery_copies(recovery_folder());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0], (recovery_page{path, false, "unsaved <p>saved</p>"}));
}

TEST_F(guard_test, sigterm_during_a_question_cancels_it_before_the_window_closes) {
    remove_recovery_copies(recovery_folder());
    open("page.html", "<p>saved</p>");
    editbox.set_selection({0, 0});
    editbox.replace_selection("unsaved ");
    window.show();
    QDialog question(&window);
    question.setModal(true);
    QTimer::singleShot(0, &question, [] { std::raise(SIGTERM); });
    EXPECT_EQ(question.exec(), QDialog::Rejected);
    EXPECT_TRUE(window.isVisible()) << "the window waits until the question's code has gone on";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 120000));
    EXPECT_EQ(read_recovery_copies(recovery_folder()).size(), 1u);
}

TEST_F(guard_test, the_next_start_offers_the_copies_and_drops_them_either_way) {
    std::string error;
    const recovery_page page{folder.file("lost.html"), false, "<p>recovered</p>"};
    for (const message_answer answer : {message_answer::no, message_answer::yes}) {
        ASSERT_TRUE(write_recovery_copies(recovery_folder(), {page, {"Untitiled-9.html", true, "<b>new</b>"}}, error));
        const std::size_t open_before = documents->code_window_col().size();
        ui.answer_message(answer);
        file_menu->guard().offer_recovery();
        EXPECT_EQ(ui.asked().back().text, "Recover 2 unsaved pages?");
        EXPECT_EQ(documents->code_window_col().size(), open_before + (answer == message_answer::yes ? 2u : 0u));
        EXPECT_TRUE(read_recovery_copies(recovery_folder()).empty());
    }
    EXPECT_EQ(std::string(editbox.text()), "<b>new</b>");
    EXPECT_TRUE(documents->shown_document()->modified_without_save);
    // Nothing waiting: nothing asked.
    const std::size_t asked = ui.asked().size();
    file_menu->guard().offer_recovery();
    EXPECT_EQ(ui.asked().size(), asked);
}

}  // namespace
}  // namespace dravik
