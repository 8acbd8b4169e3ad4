// A network share that stops answering never holds the window or the ending: the start offers
// the copies it can reach and says which folder did not answer, a focus on a page of the share
// leaves the window answering, an ending signal keeps every unsaved page, and the copies kept as
// pages change wait for a configuration on the share without holding the typing. The share is a
// small FUSE file system whose every call waits while it is stalled; without FUSE the test is
// skipped with a word.
#include <gtest/gtest.h>

#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "editor/recovery_copies.h"
#include "editor/recovery_places.h"
#include "editor/ui/recovery_offer.h"
#include "editor/ui/unsaved_work_guard.h"
#include "file_commands_fixture.h"
#include "support/event_wait.h"
#include "support/stalled_share.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;

struct stalled_share_test : testing::file_commands_fixture {
    testing::stalled_share share;

    void SetUp() override {
        if (!share.unavailable().empty()) GTEST_SKIP() << share.unavailable();
        testing::file_commands_fixture::SetUp();
        fs::remove_all(recovery_folder());
    }
    void TearDown() override {
        // Every call still waiting on the share returns before the test's folders go.
        share.answer();
        testing::file_commands_fixture::TearDown();
    }

    // Whether the window's thread goes on handling events: a timer of its own fires.
    bool window_answers() {
        bool fired = false;
        QTimer::singleShot(0, &window, [&] { fired = true; });
        return testing::wait_until([&] { return fired; });
    }
};

TEST_F(stalled_share_test, the_start_offers_what_answers_and_names_the_folder_that_does_not) {
    // An earlier run kept copies beside a page of the share, and one of a page in the configuration.
    const std::string shared_page = share.path() + "page.html";
    std::ofstream(shared_page) << "<p>on the share</p>";
    ASSERT_TRUE(write_page_folder_record({recovery_folder()}, {share.path()}));
    std::string error;
    const std::string local_page = folder.write("local.html", "<p>local</p>");
    ASSERT_TRUE(write_recovery_copies(recovery_folder(), {{local_page, false, "<p>kept</p>"}}, error)) << error;
    for (const auto& entry : fs::directory_iterator(recovery_folder()))
        if (entry.path().extension() == ".recovery") fs::rename(entry.path(), recovery_folder() + "4194303-1-0.recovery");
    share.stall();

    window.show();
    ui.answer_message(message_answer::yes);
    file_menu->guard().offer_recovery();
    EXPECT_TRUE(window_answers()) << "the look waits off the window's thread";
    ASSERT_TRUE(testing::wait_until([&] { return !file_menu->guard().offering_recovery(); }));
    const std::string question = ui.asked().back().text;
    EXPECT_TRUE(question.starts_with("Recover 1 unsaved page?\n\nlocal.html (in ")) << question;
    EXPECT_NE(question.find("The folder " + share.path() + " did not answer: copies kept there wait for the next start."),
              std::string::npos)
        << question;
    EXPECT_EQ(std::string(editbox.text()), "<p>kept</p>");
    EXPECT_EQ(read_page_folder_records({recovery_folder()}).folders, std::vector<std::string>{share.path()})
        << "the folder stays recorded for the next start";
}

TEST_F(stalled_share_test, a_focus_on_a_page_of_the_share_leaves_the_window_answering_and_an_ending_keeps_every_page) {
    const std::string local = open("local.html", "<p>local</p>");
    editbox.set_selection({0, 0});
    editbox.replace_selection("typed locally ");
    const std::string shared_page = share.path() + "shared.html";
    std::ofstream(shared_page) << "<p>shared</p>";
    ui.answer_open(shared_page);
    commands.run("mnuopen_click");
    editbox.set_selection({0, 0});
    editbox.replace_selection("typed on the share ");
    window.show();
    share.stall();

    const std::size_t looks = file_menu->guard().shown_file_looks_answered();
    for (int activation = 0; activation < 3; ++activation) {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activate);
        EXPECT_TRUE(window_answers());
    }
    EXPECT_EQ(file_menu->guard().shown_file_looks_answered(), looks) << "the look waits for the share";

    const std::size_t asked = ui.asked().size();
    ASSERT_EQ(std::raise(SIGTERM), 0);
    ASSERT_TRUE(testing::wait_until([&] { return !window.isVisible(); })) << "the ending waits for nothing";
    EXPECT_EQ(ui.asked().size(), asked);
    std::vector<std::string> kept;
    for (const recovery_page& page : read_recovery_copies(recovery_folder())) kept.push_back(page.text);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"typed locally <p>local</p>", "typed on the share <p>shared</p>"}));
    EXPECT_EQ(testing::read_file_bytes(local), "<p>local</p>");

    // Once the share answers again, the look that waited asks nothing of a window that has closed.
    share.answer();
    ASSERT_TRUE(testing::wait_until([&] { return file_menu->guard().shown_file_looks_answered() > looks; }));
    EXPECT_EQ(ui.asked().size(), asked);
}

// A page of the share brought back at the start knows its file as its copy recorded it, whether
// the file answered in time, only after the start's time limit, or could not be read: its first
// save asks the same question for one state of the file, writes nothing unasked, and writes the
// file in its own charset and line ends.
TEST_F(stalled_share_test, a_page_brought_back_asks_its_first_save_by_the_state_its_copy_recorded_however_its_file_answered) {
    enum class file_state { unchanged, changed, replaced, deleted };
    enum class answered { in_time, after_the_limit, read_failed };
    const std::pair<file_state, const char*> states[] = {{file_state::unchanged, "unchanged"},
                                                          {file_state::changed, "changed"},
                                                          {file_state::replaced, "replaced"},
                                                          {file_state::deleted, "deleted"}};
    const std::pair<answered, const char*> timings[] = {{answered::in_time, "answered in time"},
                                                         {answered::after_the_limit, "answered after the limit"},
                                                         {answered::read_failed, "read failed"}};
    const std::string written = "<meta charset=\"windows-1252\">\n<p>caf\xE9</p>\n";
    const std::string held = "typed <meta charset=\"windows-1252\">\r\n<p>caf\xC3\xA9</p>\r\n";
    const std::string colleagues = "<p>a colleague's version</p>\n";
    int number = 0;
    for (const auto& [state, state_name] : states) {
        for (const auto& [timing, timing_name] : timings) {
            SCOPED_TRACE(std::string(state_name) + ", " + timing_name);
            fs::remove_all(recovery_folder());
            const std::string name = "page " + std::to_string(++number) + ".html";
            const std::string path = share.path() + name;
            testing::write_file_bytes(path, written);
            std::string error;
            ASSERT_TRUE(write_recovery_copies(recovery_folder(), {{path, false, held, read_disk_state(path)}}, error));
            for (const auto& entry : fs::directory_iterator(recovery_folder()))
                fs::rename(entry.path(), recovery_folder() + "4194303-1-0.recovery");
            switch (state) {
                case file_state::unchanged: break;
                case file_state::changed: testing::write_file_bytes(path, colleagues); break;
                case file_state::replaced:
                    testing::write_file_bytes(path + ".new", colleagues);
                    fs::rename(path + ".new", path);
                    break;
                case file_state::deleted: fs::remove(path); break;
            }
            if (timing == answered::after_the_limit) share.stall();
            if (timing == answered::read_failed) share.fail_reads();

            ui.answer_message(message_answer::yes);
            const std::size_t open_before = documents->code_window_col().size();
            unsaved_work_guard next_start(window, *documents, file_menu->files(), ui);
            next_start.offer_recovery();
            ASSERT_TRUE(testing::wait_until([&] { return !next_start.offering_recovery(); }));
            ASSERT_EQ(documents->code_window_col().size(), open_before + 1);
            ASSERT_EQ(std::string(editbox.text()), held);
            share.answer();
            share.reads_answer();
            clscodewindow& page = *documents->shown_document();
            // A file that answers late gives the page its charset and line ends as it comes.
            if (timing == answered::after_the_limit && state != file_state::deleted)
                EXPECT_TRUE(testing::wait_until([&] { return !page.encoding_unread; }));

            const std::size_t asked = ui.asked().size();
            if (state == file_state::changed || state == file_state::replaced) ui.answer_message(message_answer::cancel);
            if (state == file_state::deleted) ui.answer_message(message_answer::no);
            const bool saved = file_menu->files().save_document();
            EXPECT_EQ(ui.unanswered(), 0u);
            std::vector<std::string> questions;
            for (std::size_t at = asked; at < ui.asked().size(); ++at) questions.push_back(ui.asked()[at].text);
            switch (state) {
                case file_state::unchanged:
                    EXPECT_TRUE(saved);
                    EXPECT_EQ(questions, std::vector<std::string>{});
                    EXPECT_EQ(testing::read_file_bytes(path), "typed " + written) << "in its charset and line ends";
                    break;
                case file_state::changed:
                case file_state::replaced:
                    EXPECT_FALSE(saved);
                    EXPECT_EQ(questions, std::vector<std::string>{name + " was changed by another program. Reload (losing "
                                                                         "your changes), Save over it, or Cancel?\n\n"
                                                                         "Yes reloads it, No saves over it."});
                    EXPECT_EQ(testing::read_file_bytes(path), colleagues);
                    break;
                case file_state::deleted:
                    EXPECT_FALSE(saved);
                    EXPECT_EQ(questions, std::vector<std::string>{name + " was deleted by another program. Save it again?"});
                    EXPECT_FALSE(fs::exists(path));
                    break;
            }
            documents->close_current_document(true);
        }
    }
}

// Whether a thread of this process waits for the share to answer.
bool a_thread_waits_on_the_share() {
    std::error_code error;
    for (const auto& task : fs::directory_iterator("/proc/self/task", error)) {
        const std::string waiting = testing::read_file_bytes((task.path() / "wchan").string());
        if (waiting.find("fuse") != std::string::npos || waiting.find("request_wait_answer") != std::string::npos)
            return true;
    }
    return false;
}

// The user's configuration, where the copies go, lies on the share.
struct configuration_on_a_stalled_share : stalled_share_test {
    std::string own_configuration = std::getenv("XDG_CONFIG_HOME");
    void SetUp() override {
        ::setenv("XDG_CONFIG_HOME", (share.path() + "config").c_str(), 1);
        stalled_share_test::SetUp();
    }
    void TearDown() override {
        stalled_share_test::TearDown();
        fs::remove_all(recovery_folder());
        ::setenv("XDG_CONFIG_HOME", own_configuration.c_str(), 1);
    }
};

TEST_F(configuration_on_a_stalled_share, the_copies_kept_as_pages_change_wait_for_it_and_the_typing_goes_on) {
    open("page.html", "<p>saved</p>");
    share.stall();
    editbox.set_selection({0, 0});
    editbox.replace_selection("one ");
    ASSERT_TRUE(testing::wait_until([] { return a_thread_waits_on_the_share(); })) << "no copy was begun";
    // The page goes on changing while its copy waits.
    EXPECT_TRUE(window_answers());
    editbox.set_selection({0, 0});
    editbox.replace_selection("two ");
    EXPECT_TRUE(window_answers());
    EXPECT_EQ(std::string(editbox.text()), "two one <p>saved</p>");
    EXPECT_TRUE(record(2).recovery_copy.empty());

    // Once the share answers, the copy follows the page to its last change.
    share.answer();
    ASSERT_TRUE(testing::wait_until([&] {
        const std::string copy = record(2).recovery_copy;
        return !copy.empty() && testing::read_file_bytes(copy).ends_with("two one <p>saved</p>");
    }));
    EXPECT_EQ(read_recovery_copies(recovery_folder()).size(), 1u) << "the copy of the first change went";
}

}  // namespace
}  // namespace dravik
