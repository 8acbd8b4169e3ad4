// The questions that delete, replace or reload something of the user's pop up while the user
// types: on the real boxes, the letters, arrows and Tabs typed on answer none of them, leave the
// keyboard on the safe answer and change nothing; Escape then backs out of each as it did before.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "editor/recovery_copies.h"
#include "editor/shown_file_check.h"
#include "editor/ui/unsaved_work_guard.h"
#include "file_commands_fixture.h"
#include "shared/replace_question.h"
#include "support/act_in_modal.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;

struct letters_at_questions : testing::file_commands_with<qt_prompts> {
    // Renames the copies `folder` holds as those of a run that has ended.
    static void as_an_ended_run(const std::string& folder, const std::string& prefix = "") {
        int number = 0;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".recovery")
                fs::rename(entry.path(), folder + prefix + "4194303-1-" + std::to_string(number++) + ".recovery");
    }
    // File > Open of a page of the fixture's folder holding `text`.
    std::string open_page(const std::string& name, const std::string& text) {
        const std::string path = folder.write(name, text);
        file_menu->files().open_without_dialog(path);
        return path;
    }
    void type_into_page(const std::string& typed) {
        editbox.set_selection({0, 0});
        editbox.replace_selection(typed);
    }
};

TEST_F(letters_at_questions, letters_typed_on_answer_no_question_that_may_lose_something) {
    struct question_case {
        const char* what;
        std::function<void()> prepare;
        std::function<void()> ask;    // returns once the question is answered
        std::function<void()> check;  // nothing was lost by the keys typed, nor by backing out
    };
    std::string page;
    const question_case cases[] = {
        {"Recover 1 unsaved page? at the start",
         [&] {
             fs::remove_all(recovery_folder());
             std::string error;
             ASSERT_TRUE(write_recovery_copies(recovery_folder(), {{"Untitiled-9.html", true, "<b>kept</b>"}}, error));
             as_an_ended_run(recovery_folder());
         },
         [&] {
             unsaved_work_guard next_start(window, *documents, file_menu->files(), ui);
             next_start.offer_recovery();
             ASSERT_TRUE(testing::wait_until([&] { return !next_start.offering_recovery(); }));
         },
         [&] {
             EXPECT_EQ(read_recovery_copies(recovery_folder()).size(), 1u) << "the copy is kept";
             fs::remove_all(recovery_folder());
         }},
        {"unsaved changes kept beside a page opened",
         [&] {
             page = folder.write("beside/page.html", "<p>on disk</p>");
             std::string error;
             ASSERT_TRUE(write_recovery_copies(folder.file("beside/"), {{page, false, "<p>kept</p>"}}, error, true));
             as_an_ended_run(folder.file("beside/"), ".dravik-");
         },
         [&] { file_menu->files().open_without_dialog(page); },
         [&] { EXPECT_EQ(recovery_copies_of(page).size(), 1u) << "the copy is kept"; }},
        {"changed by another program, the page typed into",
         [&] {
             page = open_page("changed.html", "<p>as read</p>");
             type_into_page("typed ");
             testing::write_file_bytes(page, "<p>another program's</p>");
         },
         [&] { testing::check_shown_file_now(file_menu->files()); },
         [&] {
             EXPECT_EQ(testing::read_file_bytes(page), "<p>another program's</p>");
             EXPECT_EQ(std::string(editbox.text()), "typed <p>as read</p>");
         }},
        {"changed by another program, the page as read",
         [&] {
             page = open_page("reloaded.html", "<p>as read</p>");
             testing::write_file_bytes(page, "<p>another program's, longer</p>");
         },
         [&] { testing::check_shown_file_now(file_menu->files()); },
         [&] { EXPECT_EQ(std::string(editbox.text()), "<p>as read</p>") << "not reloaded"; }},
        {"deleted by another program, saved again",
         [&] {
             page = open_page("deleted.html", "<p>as read</p>");
             type_into_page("typed ");
             fs::remove(page);
         },
         [&] { EXPECT_FALSE(file_menu->files().save_document()); },
         [&] { EXPECT_FALSE(fs::exists(page)); }},
        {"a chosen file replaced",
         [&] { page = folder.write("chosen.html", "<p>there before</p>"); },
         [&] { EXPECT_FALSE(may_replace_chosen_file(ui, page)); },
         [&] { EXPECT_EQ(testing::read_file_bytes(page), "<p>there before</p>"); }},
        {"another tab of a page saved, reloaded",
         [&] {
             page = open_page("two tabs.html", "<p>as read</p>");
             type_into_page("typed in the first tab ");
             file_menu->files().open_without_dialog(page);
         },
         [&] { EXPECT_TRUE(file_menu->files().save_document()); },
         [&] {
             const clscodewindow& first = documents->code_window_col().at(documents->code_window_col().size() - 2);
             EXPECT_EQ(first.rtfText.text, "typed in the first tab <p>as read</p>") << "not reloaded";
             EXPECT_TRUE(first.modified_without_save);
         }},
        {"the changes of a page closed",
         [&] {
             page = open_page("closed.html", "<p>as read</p>");
             type_into_page("typed ");
         },
         [&] { EXPECT_FALSE(documents->close_current_document(false)); },
         [&] {
             EXPECT_EQ(documents->shown_document()->FILENAME, page) << "still open";
             EXPECT_EQ(std::string(editbox.text()), "typed <p>as read</p>");
             EXPECT_EQ(testing::read_file_bytes(page), "<p>as read</p>");
         }},
    };
    window.show();
    for (const question_case& question : cases) {
        SCOPED_TRACE(question.what);
        question.prepare();
        bool acted = false;
        bool open_after_typing = false;
        testing::act_in_modal<QMessageBox>(
            [&](QMessageBox& box) {
                QApplication::setActiveWindow(&box);
                ASSERT_TRUE(QTest::qWaitForWindowActive(&box, testing::hang_limit_ms));
                QWidget* const safe = box.focusWidget();
                // Words a user types on, holding every button's letter in both cases, and the keys
                // that move a keyboard between them (an indentation, a line gone up to).
                const auto to = [&]() -> QWidget* { return box.focusWidget() ? box.focusWidget() : &box; };
                for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Right})
                    QTest::keyClick(to(), key);
                QTest::keyClick(to(), Qt::Key_Backtab, Qt::ShiftModifier);
                for (const char c : std::string("<p>new&notes;andmore:nNyYcCoOaAsSrR"))
                    QTest::keyClick(to(), c, c >= 'A' && c <= 'Z' ? Qt::ShiftModifier : Qt::NoModifier);
                EXPECT_EQ(box.focusWidget(), safe) << "a key moved the keyboard off the safe answer";
                // A button a key answers with goes down at once, and is clicked as it comes up.
                const QList<QAbstractButton*> buttons = box.buttons();
                open_after_typing = box.isVisible() && std::none_of(buttons.begin(), buttons.end(),
                                                                    [](QAbstractButton* b) { return b->isDown(); });
                QTest::keyClick(&box, Qt::Key_Escape);
            },
            acted);
        question.ask();
        EXPECT_TRUE(acted) << "the question was asked";
        EXPECT_TRUE(open_after_typing) << "a typed letter answered it";
        question.check();
    }
}

}  // namespace
}  // namespace dravik
