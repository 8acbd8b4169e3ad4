// SIGTERM and the session manager's end request end the program through its normal close with
// every unsaved page kept as a recovery copy, its save request keeps them without ending anything,
// and the next start offers the copies back.
#include "editor/ui/unsaved_work_guard.h"

#include <QSignalSpy>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "editor/recovery_copies.h"
#include "editor/shown_file_check.h"
#include "file_commands_fixture.h"
#include "shared/disk_state.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

struct guard_test : testing::file_commands_fixture {
    // The start-up's offer, through to every page its answer opens.
    void offer_recovery() {
        file_menu->guard().offer_recovery();
        ASSERT_TRUE(testing::wait_until([&] { return !file_menu->guard().offering_recovery(); }));
    }
};

TEST_F(guard_test, sigterm_keeps_every_unsaved_page_and_closes_without_a_question) {
    std::filesystem::remove_all(recovery_folder());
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
    EXPECT_EQ(copies[0], (recovery_page{path, false, "unsaved <p>saved</p>", read_disk_state(path)}))
        << "with the file as the page read it";
}

// File > Open of one page twice, each tab typed into, and a third page left as it was: the ending
// keeps both tabs' copies, the next start offers both, Cancel keeps both for the start after,
// and Yes brings both back.
TEST_F(guard_test, two_tabs_of_one_page_ended_together_are_both_offered_and_both_kept_on_cancel) {
    std::filesystem::remove_all(recovery_folder());
    const std::string path = open("page.html", "<p>saved</p>");
    editbox.set_selection({0, 0});
    editbox.replace_selection("first tab ");
    ui.answer_open(path);
    commands.run("mnuopen_click");
    editbox.set_selection({0, 0});
    editbox.replace_selection("second tab ");
    open("other.html", "<p>untouched</p>");
    window.show();
    ASSERT_EQ(std::raise(SIGTERM), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 120000));
    ASSERT_EQ(read_recovery_copies(recovery_folder()).size(), 2u);

    const auto next_start = [&](message_answer answer) {
        ui.answer_message(answer);
        unsaved_work_guard start(window, *documents, file_menu->files(), ui);
        start.offer_recovery();
        EXPECT_TRUE(testing::wait_until([&] { return !start.offering_recovery(); }));
        EXPECT_TRUE(ui.asked().back().text.starts_with("Recover 2 unsaved pages?\n\npage.html (in ")) << ui.asked().back().text;
    };
    for (const message_answer answer : {message_answer::cancel, message_answer::cancel}) {
        next_start(answer);
        EXPECT_EQ(read_recovery_copies(recovery_folder()).size(), 2u) << "both kept";
    }
    const std::size_t open_before = documents->code_window_col().size();
    next_start(message_answer::yes);
    ASSERT_EQ(documents->code_window_col().size(), open_before + 2);
    std::vector<std::string> texts;
    for (std::size_t at = open_before; at < open_before + 2; ++at) {
        const clscodewindow& record = documents->code_window_col()[at];
        EXPECT_EQ(record.FILENAME, path);
        texts.push_back(&record == documents->shown_document() ? std::string(editbox.text()) : record.rtfText.text);
    }
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"first tab <p>saved</p>", "second tab <p>saved</p>"}));
}

TEST_F(guard_test, sigterm_during_a_question_cancels_it_before_the_window_closes) {
    std::filesystem::remove_all(recovery_folder());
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

// Qt hands the session manager's end request on as a request to quit, which would close the window
// through the exit dialog and wait for an answer nobody gives.
TEST_F(guard_test, the_sessions_end_request_keeps_every_page_and_closes_without_a_question_over_a_dialog) {
    std::filesystem::remove_all(recovery_folder());
    open("page.html", "<p>saved</p>");
    editbox.set_selection({0, 0});
    editbox.replace_selection("unsaved ");
    window.show();
    const std::size_t asked = ui.asked().size();
    QDialog question(&window);
    question.setModal(true);
    QTimer::singleShot(0, &question, [] {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    });
    EXPECT_EQ(question.exec(), QDialog::Rejected);
    ASSERT_TRUE(testing::wait_until([&] { return !window.isVisible(); }));
    EXPECT_TRUE(file_menu->guard().ending_on_request());
    EXPECT_EQ(ui.asked().size(), asked) << "nobody is asked anything";
    const std::vector<recovery_page> copies = read_recovery_copies(recovery_folder());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].text, "unsaved <p>saved</p>");
}

// A checkpoint of the session, or the first step of a logout: the copies are kept at once, while
// a search reads the pages, and the program goes on with each page holding its copy until it is saved.
TEST_F(guard_test, the_sessions_save_request_keeps_every_page_at_once_and_the_program_goes_on) {
    std::filesystem::remove_all(recovery_folder());
    const std::string path = open("page.html", "<p>saved</p>");
    editbox.set_selection({0, 0});
    editbox.replace_selection("unsaved ");
    window.show();
    {
        const text_readers::hold searching(documents->text_editor().readers());
        ASSERT_TRUE(file_menu->guard().keep_for_the_session());
    }
    const std::vector<recovery_page> copies = read_recovery_copies(recovery_folder());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].text, "unsaved <p>saved</p>");
    EXPECT_EQ(record(2).recovery_copy, copies[0].copy) << "the page holds its copy";
    EXPECT_FALSE(file_menu->guard().ending_on_request());
    EXPECT_TRUE(window.isVisible());

    // A second request replaces the first's copies.
    editbox.set_selection({0, 0});
    editbox.replace_selection("more ");
    ASSERT_TRUE(file_menu->guard().keep_for_the_session());
    const std::vector<recovery_page> again = read_recovery_copies(recovery_folder());
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].text, "more unsaved <p>saved</p>");

    commands.run("mnusave_click");
    EXPECT_EQ(testing::read_file_bytes(path), "more unsaved <p>saved</p>");
    EXPECT_TRUE(read_recovery_copies(recovery_folder()).empty()) << "the save removes the copy";
}

TEST_F(guard_test, the_next_start_offers_the_copies_and_drops_them_on_no) {
    std::filesystem::remove_all(recovery_folder());
    std::string error;
    const recovery_page page{folder.file("lost.html"), false, "<p>recovered</p>"};
    ASSERT_TRUE(write_recovery_copies(recovery_folder(), {page, {"Untitiled-9.html", true, "<b>new</b>"}}, error));
    const std::size_t open_before = documents->code_window_col().size();
    ui.answer_message(message_answer::no);
    offer_recovery();
    EXPECT_EQ(ui.asked().back().text, "Recover 2 unsaved pages?\n\nlost.html (in " +
                                          std::filesystem::path(folder.file("lost.html")).parent_path().string() +
                                          ")\nUntitiled-9.html (never saved)\n\nYes opens them, No deletes their "
                                          "copies, Cancel keeps the copies for the next start.");
    EXPECT_EQ(ui.asked().back().buttons, message_buttons::yes_no_cancel_default_cancel) << "Enter keeps them";
    EXPECT_EQ(documents->code_window_col().size(), open_before);
    EXPECT_TRUE(read_recovery_copies(recovery_folder()).empty());
    // Nothing waiting: nothing asked.
    const std::size_t asked = ui.asked().size();
    unsaved_work_guard next_start(window, *documents, file_menu->files(), ui);
    next_start.offer_recovery();
    ASSERT_TRUE(testing::wait_until([&] { return !next_start.offering_recovery(); }));
    EXPECT_EQ(ui.asked().size(), asked);
}

// A copy taken back stays until its page is saved or closed, so an ending before that loses
// nothing; every copy found is offered, from the configuration and the runtime folder alike.
TEST_F(guard_test, a_copy_taken_back_goes_only_once_its_page_is_saved_or_closed) {
    std::filesystem::remove_all(recovery_folder());
    std::string error;
    const std::string saved_page = folder.write("saved later.html", "<p>on disk</p>");
    ASSERT_TRUE(write_recovery_copies(recovery_folder(),
                                      {{saved_page, false, "<p>recovered</p>", read_disk_state(saved_page)}}, error));
    ASSERT_TRUE(write_recovery_copies(runtime_recovery_folder(), {{"Untitiled-9.html", true, "<b>new</b>"}}, error));
    const std::size_t open_before = documents->code_window_col().size();
    ui.answer_message(message_answer::yes);
    offer_recovery();
    EXPECT_TRUE(ui.asked().back().text.starts_with("Recover 2 unsaved pages?\n")) << ui.asked().back().text;
    ASSERT_EQ(documents->code_window_col().size(), open_before + 2);
    EXPECT_EQ(std::string(editbox.text()), "<b>new</b>");
    EXPECT_TRUE(documents->shown_document()->modified_without_save);
    const auto copies_left = [] {
        return read_recovery_copies(recovery_folder()).size() + read_recovery_copies(runtime_recovery_folder()).size();
    };
    EXPECT_EQ(copies_left(), 2u) << "kept while the pages are open";

    documents->close_current_document(true);
    EXPECT_EQ(copies_left(), 1u) << "the closed page's copy goes";
    documents->ebtab_TabClick(static_cast<int>(open_before + 1));
    ASSERT_EQ(std::string(editbox.text()), "<p>recovered</p>");
    ASSERT_TRUE(file_menu->files().save_document());
    EXPECT_EQ(testing::read_file_bytes(saved_page), "<p>recovered</p>");
    EXPECT_EQ(copies_left(), 0u) << "the saved page's copy goes";
}

TEST_F(guard_test, an_ending_before_the_recovery_question_is_answered_keeps_the_copies) {
    std::filesystem::remove_all(recovery_folder());
    std::string error;
    ASSERT_TRUE(write_recovery_copies(recovery_folder(), {{"Untitiled-9.html", true, "<b>new</b>"}}, error));
    // Left by a run that has ended (no process has that number).
    for (const auto& entry : std::filesystem::directory_iterator(recovery_folder()))
        std::filesystem::rename(entry.path(), recovery_folder() + "4194303-1-0.recovery");
    window.show();
    // The question's answer comes from the ending, as a cancelled dialog's would.
    ui.answer_message(message_answer::yes);
    file_menu->guard().end_on_request();
    offer_recovery();
    EXPECT_EQ(read_recovery_copies(recovery_folder()).size(), 1u);
}

// A page brought back knows its file as it was read before the ending: a change another program
// made since gets the question a running session asks, an untouched file none.
TEST_F(guard_test, a_file_changed_since_its_page_was_read_is_asked_about_after_the_restart) {
    for (const bool changed : {true, false}) {
        SCOPED_TRACE(changed ? "changed" : "untouched");
        std::filesystem::remove_all(recovery_folder());
        const std::string path = folder.write("page.html", "<p>as read</p>");
        const disk_state read_at = read_disk_state(path);
        std::string error;
        ASSERT_TRUE(write_recovery_copies(recovery_folder(), {{path, false, "typed <p>as read</p>", read_at}}, error));
        for (const auto& entry : std::filesystem::directory_iterator(recovery_folder()))
            std::filesystem::rename(entry.path(), recovery_folder() + "4194303-1-0.recovery");
        if (changed) std::ofstream(path, std::ios::binary | std::ios::trunc) << "<p>written by another program</p>";
        ui.answer_message(message_answer::yes);
        unsaved_work_guard next_start(window, *documents, file_menu->files(), ui);
        next_start.offer_recovery();
        ASSERT_TRUE(testing::wait_until([&] { return !next_start.offering_recovery(); }));
        ASSERT_EQ(std::string(editbox.text()), "typed <p>as read</p>");
        const std::size_t asked = ui.asked().size();
        if (changed) ui.answer_message(message_answer::cancel);
        testing::check_shown_file_now(file_menu->files());
        ASSERT_EQ(ui.asked().size(), asked + (changed ? 1 : 0));
        if (changed)
            EXPECT_EQ(ui.asked().back().text,
                      "page.html was changed by another program. Reload (losing your changes), Save over it, or "
                      "Cancel?\n\nYes reloads it, No saves over it.");
        documents->close_current_document(true);
    }
}

}  // namespace
}  // namespace dravik
