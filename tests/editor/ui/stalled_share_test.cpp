// A network share that stops answering never holds the window or the ending: the start offers
// the copies it can reach and says which folder did not answer, a focus on a page of the share
// leaves the window answering, and an ending signal keeps every unsaved page. The share is a
// small FUSE file system whose every call waits while it is stalled; without FUSE the test is
// skipped with a word.
#include <gtest/gtest.h>

#include <QTimer>

#include <csignal>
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

}  // namespace
}  // namespace dravik
