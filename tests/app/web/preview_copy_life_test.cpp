// The preview's copy of a page lives in the program's private folder, never beside the page: in a
// folder the user's group may write, whatever stands at any name there (a file of the user's, a
// link another member put there to a file of the user's) stays byte for byte as it was through
// refreshes, a close and a start after a kill, while the preview shows the page with its sheet and
// picture. A page on a share that stops answering leaves the window answering in both views, and
// a file beside it that does not answer is given up in time, the preview saying that it waits and
// then that the page is shown without it.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <thread>

#include "app/ui/main_window.h"
#include "editor/code_window.h"
#include "editor/recovery_copy_names.h"
#include "editor/ui/document_area.h"
#include "platform/scripted_prompts.h"
#include "platform/settings_store.h"
#include "platform/ui/code_editor.h"
#include "platform/ui/web_view.h"
#include "support/event_wait.h"
#include "support/program_folder_copy.h"
#include "support/program_runs.h"
#include "support/stalled_share.h"
#include "support/temp_folder.h"
#include "views/ui/view_switches.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;
using testing::read_file_bytes;
using testing::wait_until;

constexpr uid_t other_member = 4242;

// What a name in the folder stands for: a link's text, or a file's bytes.
std::map<std::string, std::string> folder_state(const std::string& folder) {
    std::map<std::string, std::string> state;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        state[name] = entry.is_symlink() ? "link to " + fs::read_symlink(entry.path()).string()
                                         : entry.is_regular_file() ? "file " + read_file_bytes(entry.path().string())
                                                                   : "other";
    }
    return state;
}

enum class occupant { users_file, other_members_link };
enum class event { refresh, close, start_after_a_kill };

struct life_case {
    const char* name;
    occupant at_the_names;
    event then;
};

struct preview_copy_life : ::testing::TestWithParam<life_case> {
    testing::program_folder_copy program;
    testing::temp_folder folder;
    settings_store settings{folder.file("dravik.ini")};
    scripted_prompts prompts;
    std::unique_ptr<main_window> window;

    void start() {
        window = std::make_unique<main_window>(program.folder(), prompts, settings);
        window->resize(1280, 900);
        window->show();
    }
    view_switches& views() { return window->views(); }
    web_view& browser() { return window->hidden_browser(); }
    code_editor& editbox() { return window->documents_area().editor(); }
    void run(const char* command) { window->commands().run(command); }
    std::string shown_copy() { return window->documents_area().documents().shown_document()->tempFilename; }
    std::string script(const std::string& text) {
        return browser().run_script_and_wait(text, testing::hang_limit).value_or("<none>");
    }
    void open_page(const std::string& path) {
        clscodewindow record;
        record.FILENAME = path;
        window->documents_area().documents().add_document(read_file_bytes(path), std::move(record));
    }
    // The preview shows `marker` in the colour its sheet gives and its picture loaded.
    bool shows_page_with_sheet_and_picture(const std::string& marker) {
        return wait_until([&] {
            return script("(document.getElementById('text') || {}).textContent + ' ' + "
                          "getComputedStyle(document.body).color + ' ' + "
                          "(document.images[0] && document.images[0].complete ? document.images[0].naturalWidth : 0)") ==
                   marker + " rgb(0, 128, 0) 3";
        });
    }
};

TEST_P(preview_copy_life, leaves_every_file_of_the_pages_folder_as_it_was_and_shows_the_page_whole) {
    const life_case& c = GetParam();
    const bool root = ::geteuid() == 0;
    // The team's folder: the group may write in it, nothing is sticky.
    const std::string team = folder.file("team folder/");
    fs::create_directories(team);
    ASSERT_EQ(::chmod(team.c_str(), 02775), 0);
    const std::string page = folder.write("team folder/a.html", "<html><head><link rel='stylesheet' href='look.css'></head>"
                                                                 "<body><p id='text'>saved</p><img src='pic.png'></body></html>");
    folder.write("team folder/look.css", "body { color: green }");
    ASSERT_TRUE(QImage(3, 2, QImage::Format_RGB32).save(QString::fromStdString(folder.file("team folder/pic.png"))));
    // A file of the user's that a link of another member's leads to.
    const std::string keys = folder.write("home/.ssh/authorized_keys", "ssh-ed25519 AAAA the user's key\n");
    // Every name the program ever used or might use beside a page, and one with a line break.
    std::vector<std::string> names{"temp.html", "temp1.html", "temp2.html", "HVtemp0.html", "a.html~", "old\nsite"};
    const std::string killed = testing::killed_run();
    names.push_back(killed + "-0.html");
    names.push_back(this_run() + "-0.html");
    const auto occupy = [&](const std::string& name) {
        const std::string path = team + name;
        if (fs::exists(fs::symlink_status(path))) return;
        if (c.at_the_names == occupant::users_file) {
            testing::write_file_bytes(path, "the user's own " + name);
            return;
        }
        fs::create_symlink(keys, path);
        // Only root may give the link to another member; as another user the link is the user's own.
        if (root) ASSERT_EQ(::lchown(path.c_str(), other_member, other_member), 0);
    };
    for (const std::string& name : names) occupy(name);

    if (c.then == event::start_after_a_kill) {
        // The killed run left its copy in the private folder, named as this folder's file is.
        const std::string place = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/dravik-previews/";
        fs::create_directories(place);
        ::chmod(place.c_str(), 0700);
        testing::write_file_bytes(place + killed + "-0.html", "left by the killed run");
        const auto before = folder_state(team);
        start();
        EXPECT_FALSE(fs::exists(place + killed + "-0.html")) << "the killed run's copy goes";
        EXPECT_EQ(folder_state(team), before);
    } else {
        start();
    }
    const auto before = folder_state(team);
    open_page(page);
    run("mnuviewboth_click");
    ASSERT_EQ(views().view_mode(), 2);
    ASSERT_TRUE(shows_page_with_sheet_and_picture("saved"));
    const std::string copy = shown_copy();
    EXPECT_NE(copy.rfind(team, 0), 0u) << "the copy is no file of the page's folder: " << copy;
    struct stat copy_info {};
    ASSERT_EQ(::lstat(copy.c_str(), &copy_info), 0);
    EXPECT_EQ(copy_info.st_mode & 0777, 0600u) << "the copy of a page is the user's alone";
    // The copy's own name, taken in the page's folder too.
    occupy(fs::path(copy).filename().string());
    const auto occupied = folder_state(team);
    EXPECT_EQ(occupied.size(), before.size() + (before.contains(fs::path(copy).filename().string()) ? 0 : 1));

    switch (c.then) {
        case event::refresh:
        case event::start_after_a_kill:
            for (int key = 1; key <= 3; ++key) {
                std::string text(editbox().text());
                const std::size_t start = text.find("'text'>") + 7;
                editbox().set_text(text.replace(start, text.find("</p>") - start, "typed " + std::to_string(key)));
                views().text_changed();
                ASSERT_TRUE(shows_page_with_sheet_and_picture("typed " + std::to_string(key)));
            }
            break;
        case event::close:
            window->documents_area().documents().close_current_document(true);
            EXPECT_FALSE(fs::exists(copy)) << "closing removes the program's copy";
            break;
    }
    EXPECT_EQ(folder_state(team), occupied);
    EXPECT_EQ(read_file_bytes(keys), "ssh-ed25519 AAAA the user's key\n");
    EXPECT_EQ(read_file_bytes(page).find("typed"), std::string::npos) << "the page's file is saved only by Save";
    EXPECT_TRUE(prompts.asked().empty());
}

INSTANTIATE_TEST_SUITE_P(
    every_occupant_and_event, preview_copy_life,
    ::testing::Values(life_case{"users_files_then_refreshes", occupant::users_file, event::refresh},
                      life_case{"users_files_then_a_close", occupant::users_file, event::close},
                      life_case{"users_files_then_a_start_after_a_kill", occupant::users_file, event::start_after_a_kill},
                      life_case{"another_members_links_then_refreshes", occupant::other_members_link, event::refresh},
                      life_case{"another_members_links_then_a_close", occupant::other_members_link, event::close},
                      life_case{"another_members_links_then_a_start_after_a_kill", occupant::other_members_link,
                                event::start_after_a_kill}),
    [](const auto& info) { return std::string(info.param.name); });

struct stalled_share_preview : ::testing::Test {
    testing::stalled_share share;
    testing::program_folder_copy program;
    testing::temp_folder folder;
    settings_store settings{folder.file("dravik.ini")};
    scripted_prompts prompts;
    std::unique_ptr<main_window> window;

    void SetUp() override {
        if (!share.unavailable().empty()) GTEST_SKIP() << share.unavailable();
    }
    void TearDown() override { share.answer(); }
};

TEST_F(stalled_share_preview, both_and_typing_leave_the_window_answering_and_the_preview_saying_it_waits_until_the_share_answers) {
    const std::string text = "<html><head><link rel='stylesheet' href='look.css'></head><body><p id='text'>on the share</p></body></html>";
    const std::string page = share.path() + "page.html";
    std::ofstream(page) << text;
    std::ofstream(share.path() + "look.css") << "body { color: green }";
    window = std::make_unique<main_window>(program.folder(), prompts, settings);
    window->resize(1280, 900);
    window->show();
    clscodewindow record;
    record.FILENAME = page;
    window->documents_area().documents().add_document(text, std::move(record));
    share.stall();
    // A window held by the share would never let the test answer it: a guard does, and says so.
    std::atomic<bool> done{false}, guard_answered{false};
    std::thread guard([&] {
        const auto end = std::chrono::steady_clock::now() + testing::hang_limit;
        while (!done && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!done) {
            guard_answered = true;
            share.answer();
        }
    });
    // Whether the window's thread goes on handling events: a timer of its own fires.
    const auto window_answers = [&] {
        bool fired = false;
        QTimer::singleShot(0, window.get(), [&] { fired = true; });
        return wait_until([&] { return fired; }) && !guard_answered;
    };
    web_view& browser = window->hidden_browser();
    // The word at the preview's foot, "" when none is shown.
    const auto preview_foot_says = [&] {
        const auto* bubble = browser.findChild<QLabel*>(QStringLiteral("folder_wait"));
        return bubble && bubble->isVisible() ? bubble->text().toStdString() : std::string();
    };
    window->commands().run("mnuviewboth_click");
    EXPECT_TRUE(window_answers()) << "Both";
    EXPECT_EQ(window->views().view_mode(), 2);
    EXPECT_TRUE(wait_until([&] { return preview_foot_says() == "Waiting for the page's folder to answer\u2026"; }))
        << "the preview says it waits: " << preview_foot_says();
    EXPECT_TRUE(window_answers()) << "while the preview says it waits";
    code_editor& editbox = window->documents_area().editor();
    for (int key = 1; key <= 5; ++key) {
        editbox.set_selection({editbox.text().find("on the share"), 0});
        editbox.replace_selection("x");
        window->views().text_changed();
        EXPECT_TRUE(window_answers()) << "key " << key;
    }
    // The page reached the preview though its sheet waits on the share.
    EXPECT_TRUE(wait_until([&] {
        return browser.run_script_and_wait("(document.getElementById('text') || {}).textContent", testing::hang_limit) ==
               std::optional<std::string>("xxxxxon the share");
    }));
    EXPECT_TRUE(window_answers()) << "while the page's sheet waits";
    // The sheet that does not come is given up in time, and the page is complete without it.
    EXPECT_TRUE(wait_until([&] { return !window->views().refresh_in_flight() && browser.ready(); }));
    EXPECT_TRUE(window_answers()) << "once the sheet was given up";
    EXPECT_TRUE(wait_until([&] {
        return preview_foot_says() == "Some of the page's files are not shown: a folder did not answer in time.";
    })) << preview_foot_says();
    EXPECT_TRUE(fs::exists(share.backing() + "page.html"));
    EXPECT_EQ(fs::directory_iterator(share.backing()) != fs::directory_iterator(), true);
    std::vector<std::string> on_share;
    for (const auto& entry : fs::directory_iterator(share.backing())) on_share.push_back(entry.path().filename().string());
    std::sort(on_share.begin(), on_share.end());
    EXPECT_EQ(on_share, (std::vector<std::string>{"look.css", "page.html"})) << "nothing written on the share";
    done = true;
    guard.join();
    EXPECT_FALSE(guard_answered) << "the window waited on the share";
    share.answer();
    editbox.set_selection({0, 0});
    editbox.replace_selection(" ");
    window->views().text_changed();
    EXPECT_TRUE(wait_until([&] {
        return browser.run_script_and_wait("getComputedStyle(document.body).color", testing::hang_limit) ==
               std::optional<std::string>("rgb(0, 128, 0)");
    })) << "the sheet comes once the share answers";
    EXPECT_TRUE(wait_until([&] { return preview_foot_says().empty(); })) << preview_foot_says();
}

}  // namespace
}  // namespace dravik
