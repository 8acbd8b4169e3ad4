// The configuration, and the pages, on a file system without Unix modes (a FAT or exFAT stick
// mounted for the user shows every file with the modes of its mount, and ignores chmod), or on one
// mounted read-only: an ending keeps the unsaved pages only where the next start reads them back,
// else in the next place, else the window stays open saying why; an own copy the start cannot
// take for the user's is named. The stick is a small FUSE file system; without FUSE the test is
// skipped with a word.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "editor/recovery_copies.h"
#include "editor/ui/unsaved_work_guard.h"
#include "file_commands_fixture.h"
#include "support/event_wait.h"
#include "support/stalled_share.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable (or unsets it, given nothing) until it goes out of scope.
class environment_variable {
public:
    environment_variable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~environment_variable() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    environment_variable(const environment_variable&) = delete;
    environment_variable& operator=(const environment_variable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct copies_without_unix_modes : testing::file_commands_fixture {};

TEST_F(copies_without_unix_modes, an_ending_keeps_the_pages_where_the_next_start_offers_them_or_stays_open_saying_why) {
    struct stick {
        const char* what;
        const char* shown;  // as the stick is mounted: see stalled_share
        bool config_takes_copies;
    };
    const stick sticks[] = {
        {"a file system that keeps modes", "", true},
        {"every file and folder showing 755", "755", true},
        {"every file and folder showing 700", "700", true},
        {"every file and folder showing 777", "777", false},
        {"mounted read-only", "read-only", false},
        {"every file and folder showing 755 and another owner", "755:4242", false},
    };
    const std::string typed = "typed on the stick ";
    const std::string on_disk = "<p>on the stick \xC3\xA9</p>";
    for (const stick& row : sticks) {
        for (const bool runtime_folder : {true, false}) {
            SCOPED_TRACE(std::string(row.what) + (runtime_folder ? ", a runtime folder" : ", no runtime folder"));
            testing::stalled_share mounted(row.shown);
            if (!mounted.unavailable().empty()) GTEST_SKIP() << mounted.unavailable();
            // Made beside the stick: a stick mounted read-only was written before.
            fs::create_directories(mounted.backing() + "config/dravik/recovery");
            fs::create_directories(mounted.backing() + "my site");
            testing::write_file_bytes(mounted.backing() + "my site/page one.html", on_disk);
            const std::string page = mounted.path() + "my site/page one.html";
            testing::temp_folder runtime;
            const environment_variable config_home("XDG_CONFIG_HOME", mounted.path() + "config");
            const environment_variable runtime_home("XDG_RUNTIME_DIR",
                                                    runtime_folder ? std::optional<std::string>(runtime.path())
                                                                   : std::nullopt);
            file_menu->files().open_without_dialog(page);
            ASSERT_EQ(documents->shown_document()->FILENAME, page);
            editbox.set_selection({0, 0});
            editbox.replace_selection(typed);
            window.show();

            const std::size_t asked = ui.asked().size();
            const bool kept = row.config_takes_copies || runtime_folder;
            if (!kept) ui.answer_message(message_answer::ok);
            {
                unsaved_work_guard ending(window, *documents, file_menu->files(), ui);
                ending.end_on_request();
                ASSERT_TRUE(testing::wait_until([&] { return kept ? !window.isVisible() : ui.unanswered() == 0; }));
            }
            EXPECT_EQ(testing::read_file_bytes(page), on_disk) << "the page's file is left as it was";
            if (!kept) {
                EXPECT_TRUE(window.isVisible()) << "the window stays, with the page in it";
                ASSERT_EQ(ui.asked().size(), asked + 1);
                const std::string said = ui.asked().back().text;
                EXPECT_TRUE(said.starts_with("Your unsaved pages could not be kept for the next start ("));
                EXPECT_TRUE(said.ends_with("), so the program stays open. Save them before it is ended.")) << said;
                // Each place tried, and why not.
                const std::string why = std::string(row.shown) == "read-only"
                                            ? ": Read-only file system"
                                            : ": the next start could not take the copies there for the user's own (";
                EXPECT_NE(said.find(recovery_folder() + why), std::string::npos) << said;
                EXPECT_NE(said.find(mounted.path() + "my site" + why), std::string::npos) << said;
                EXPECT_TRUE(read_recovery_copies(recovery_folder()).empty());
                EXPECT_TRUE(read_recovery_copies(mounted.path() + "my site", true).empty());
                documents->close_current_document(true);
                continue;
            }
            EXPECT_EQ(ui.asked().size(), asked) << "an ending asks nothing";

            // The next start: the page is offered, from the configuration or the runtime folder.
            ui.answer_message(message_answer::yes);
            const std::size_t open_before = documents->code_window_col().size();
            unsaved_work_guard next_start(window, *documents, file_menu->files(), ui);
            next_start.offer_recovery();
            ASSERT_TRUE(testing::wait_until([&] { return !next_start.offering_recovery(); }));
            ASSERT_EQ(ui.asked().size(), asked + 1);
            EXPECT_TRUE(ui.asked().back().text.starts_with("Recover 1 unsaved page?\n\npage one.html (in ")) << ui.asked().back().text;
            ASSERT_EQ(documents->code_window_col().size(), open_before + 1);
            EXPECT_EQ(std::string(editbox.text()), typed + on_disk);
            documents->close_current_document(true);
            documents->close_current_document(true);
        }
    }
}

// An own copy in a folder of the program's that shows modes letting other users write it is not
// taken for the user's own, and the start names it with why; one whose folder only the user may
// write is offered, whatever modes its file shows.
TEST_F(copies_without_unix_modes, an_own_copy_the_start_cannot_take_for_the_users_is_named) {
    for (const char* shown : {"777", "755"}) {
        SCOPED_TRACE(shown);
        testing::stalled_share mounted(shown);
        if (!mounted.unavailable().empty()) GTEST_SKIP() << mounted.unavailable();
        testing::temp_folder written;
        std::string error;
        ASSERT_TRUE(write_recovery_copies(written.path(), {{"Untitiled-4.html", true, "<p>left</p>"}}, error)) << error;
        const std::string copy = mounted.path() + "config/dravik/recovery/4194303-1-9.recovery";
        fs::create_directories(mounted.backing() + "config/dravik/recovery");
        for (const auto& entry : fs::directory_iterator(written.path())) fs::copy_file(entry.path(), copy);
        const environment_variable config_home("XDG_CONFIG_HOME", mounted.path() + "config");
        ui.answer_message(std::string(shown) == "777" ? message_answer::ok : message_answer::cancel);
        const std::size_t asked = ui.asked().size();
        unsaved_work_guard start(window, *documents, file_menu->files(), ui);
        start.offer_recovery();
        ASSERT_TRUE(testing::wait_until([&] { return !start.offering_recovery(); }));
        ASSERT_EQ(ui.asked().size(), asked + 1);
        if (std::string(shown) == "777")
            EXPECT_EQ(ui.asked().back().text, "Unsaved pages were kept when the program was ended, but could not be offered:\n\n" +
                                                  copy + " was not offered: its folder shows mode 777, so another user may "
                                                         "have put it there.");
        else
            EXPECT_TRUE(ui.asked().back().text.starts_with("Recover 1 unsaved page?\n\nUntitiled-4.html (never saved)"))
                << ui.asked().back().text;
    }
}

}  // namespace
}  // namespace dravik
