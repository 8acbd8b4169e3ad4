// What lies beside a page in a shared folder under the name of a recovery copy is offered back
// only when it is the user's own copy of a page of that folder: another user's file, a link, a
// pipe, a copy naming a page elsewhere or a file of a terabyte is never opened, and the start goes
// on. Files of another user are made by root; as another user those rows are skipped with a word.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "editor/recovery_copies.h"
#include "editor/recovery_places.h"
#include "editor/ui/unsaved_work_guard.h"
#include "file_commands_fixture.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;

constexpr uid_t other_user = 4242;

enum class planted { own_private_copy, own_readable_copy, other_users_copy, link_to_a_copy, copy_of_a_page_elsewhere,
                     fifo, own_huge_file, other_users_huge_file };

struct planted_file {
    const char* what;
    planted kind;
    bool needs_root;
};

const planted_file rows[] = {
    {"the user's own copy, private to them", planted::own_private_copy, false},
    {"the user's own copy that others may read", planted::own_readable_copy, false},
    {"another user's copy, readable by all", planted::other_users_copy, true},
    {"a link to a private copy of the user's", planted::link_to_a_copy, false},
    {"a copy naming a page in another folder", planted::copy_of_a_page_elsewhere, false},
    {"a named pipe", planted::fifo, false},
    {"a sparse file of a terabyte of the user's", planted::own_huge_file, false},
    {"a sparse file of a terabyte of another user's", planted::other_users_huge_file, true},
};

struct planted_recovery_copies : testing::file_commands_fixture {
    std::string pub = folder.file("pub/");
    std::string page = pub + "index.html";
    std::string elsewhere = folder.file("www/index.html");
    testing::temp_folder scratch;
    int written = 0;

    // A private copy of `filename` holding `text`, written as the program writes one, at `at`
    // under the name of a run that has ended.
    void copy_at(const std::string& at, const std::string& filename, const std::string& text) {
        const std::string made = scratch.file(std::to_string(++written) + "/");
        fs::create_directories(made);
        std::string error;
        ASSERT_TRUE(write_recovery_copies(made, {{filename, false, text}}, error, true)) << error;
        for (const auto& entry : fs::directory_iterator(made)) fs::rename(entry.path(), at);
    }

    std::string name(int number) const { return pub + ".dravik-4194303-1-" + std::to_string(number) + ".recovery"; }

    void plant(const planted_file& row, int number) {
        const std::string at = name(number);
        const std::string text = std::string("<p>") + row.what + "</p>";
        switch (row.kind) {
            case planted::own_private_copy: copy_at(at, page, text); break;
            case planted::own_readable_copy:
            case planted::other_users_copy:
                copy_at(at, page, text);
                ASSERT_EQ(::chmod(at.c_str(), 0644), 0);
                if (row.kind == planted::other_users_copy) ASSERT_EQ(::chown(at.c_str(), other_user, other_user), 0);
                break;
            case planted::link_to_a_copy:
                copy_at(scratch.file("linked.recovery"), page, text);
                fs::create_symlink(scratch.file("linked.recovery"), at);
                break;
            case planted::copy_of_a_page_elsewhere: copy_at(at, elsewhere, text); break;
            case planted::fifo: ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); break;
            case planted::own_huge_file:
            case planted::other_users_huge_file:
                copy_at(at, page, text);
                ASSERT_EQ(::truncate(at.c_str(), off_t{1} << 40), 0);
                if (row.kind == planted::other_users_huge_file) ASSERT_EQ(::chown(at.c_str(), other_user, other_user), 0);
                break;
        }
    }
};

TEST_F(planted_recovery_copies, only_the_users_own_copy_of_a_page_of_that_folder_is_offered) {
    fs::create_directories(pub);
    ASSERT_EQ(::chmod(pub.c_str(), 01777), 0) << "shared as the system's temporary folder is";
    folder.write("pub/index.html", "<p>on disk</p>");
    folder.write("www/index.html", "<p>the user's other page</p>");
    // Each under the number of its row.
    for (int number = 0; number < static_cast<int>(std::size(rows)); ++number) {
        const planted_file& row = rows[number];
        if (row.needs_root && ::geteuid() != 0) {
            std::cout << "[ SKIPPED  ] " << row.what << ": only root can give a file to another user\n";
            continue;
        }
        SCOPED_TRACE(row.what);
        plant(row, number);
    }
    const std::string offered_text = std::string("<p>") + rows[0].what + "</p>";

    // On open: one question, about the one copy, which Cancel keeps for later.
    ui.answer_message(message_answer::cancel);
    file_menu->files().open_without_dialog(page);
    ASSERT_EQ(ui.unanswered(), 0u);
    EXPECT_EQ(ui.asked().back().buttons, message_buttons::yes_no_cancel_default_cancel);
    EXPECT_EQ(std::string(editbox.text()), "<p>on disk</p>") << "the file opens as it stands";
    EXPECT_EQ(recovery_copies_of(page).size(), 1u);
    documents->close_current_document(true);

    // At start-up, where the record of folders holding copies beside pages says.
    ASSERT_TRUE(write_page_folder_record({recovery_folder()}, {pub}));
    ui.answer_message(message_answer::yes);
    const std::size_t open_before = documents->code_window_col().size();
    file_menu->guard().offer_recovery();
    ASSERT_TRUE(testing::wait_until([&] { return !file_menu->guard().offering_recovery(); }));
    const std::string question = ui.asked().back().text;
    EXPECT_TRUE(question.starts_with("Recover 1 unsaved page?\n\nindex.html (in " +
                                     fs::path(page).parent_path().string() + ")\n"))
        << question;
    EXPECT_NE(question.find(name(6) + " was not offered: it holds 1048576 MB, more than the 1024 MB a page may."),
              std::string::npos)
        << "the user's own huge file is named, with why: " << question;
    EXPECT_EQ(question.find("4194303-1-7"), std::string::npos) << "another user's files are not the user's business";
    ASSERT_EQ(documents->code_window_col().size(), open_before + 1);
    EXPECT_EQ(std::string(editbox.text()), offered_text);
    EXPECT_EQ(documents->shown_document()->FILENAME, page);
    EXPECT_EQ(testing::read_file_bytes(elsewhere), "<p>the user's other page</p>");
    EXPECT_EQ(testing::read_file_bytes(page), "<p>on disk</p>") << "nothing is saved until the user saves";
}

}  // namespace
}  // namespace dravik
