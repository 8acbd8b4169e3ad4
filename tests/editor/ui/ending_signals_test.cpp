// Every signal that ends the program (TERM, HUP, INT, QUIT) keeps every unsaved page of every
// instance, also while the recovery question waits and when the configuration folder takes no
// copy: the instances are real processes of this test program, each ended by a real signal, and
// the next start offers every page back byte for byte.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "editor/recovery_copies.h"
#include "editor/ui/unsaved_work_guard.h"
#include "file_commands_fixture.h"
#include "platform/ui/qt_prompts.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;

// What the parent tells an instance it starts.
constexpr const char* config_variable = "DRAVIK_TEST_INSTANCE_CONFIG";
constexpr const char* runtime_variable = "DRAVIK_TEST_INSTANCE_RUNTIME";
constexpr const char* text_variable = "DRAVIK_TEST_INSTANCE_TEXT";
constexpr const char* ready_variable = "DRAVIK_TEST_INSTANCE_READY";
constexpr const char* ask_variable = "DRAVIK_TEST_INSTANCE_ASK";
constexpr const char* page_variable = "DRAVIK_TEST_INSTANCE_PAGE";

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Text typed into a page that no save ever wrote: every kind of byte a page may hold.
std::string unsaved_text(const std::string& instance) {
    return "typed in " + instance + ": caf\xC3\xA9 <&> \"'\t\r\n\xE2\x80\xA8 line\r\n</script>";
}

// One instance of the program: the file commands over a real editor with the real prompts, so
// the recovery question is a real modal window.
struct program_instance : testing::file_commands_with<qt_prompts> {
    void SetUp() override {
        // The folders the parent shares among its instances, in place of the test's own.
        ::setenv("XDG_CONFIG_HOME", variable(config_variable).c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", variable(runtime_variable).c_str(), 1);
        testing::file_commands_with<qt_prompts>::SetUp();
    }
};

// Run only as a child of the test below, which names it and ends it by a signal.
TEST_F(program_instance, DISABLED_waits_for_its_ending) {
    const std::string page = variable(page_variable);
    std::ofstream(page.empty() ? folder.file("page.html") : page, std::ios::binary) << "<p>saved</p>\n";
    file_menu->files().open_without_dialog(page.empty() ? folder.file("page.html") : page);
    editbox.set_selection({0, 0});
    editbox.replace_selection(variable(text_variable));
    window.show();
    const auto ready = [] { std::ofstream(variable(ready_variable)) << "ready"; };
    QTimer poll;
    if (variable(ask_variable).empty()) {
        ready();
    } else {
        // Ready once the question is on the screen.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget()) {
                poll.stop();
                ready();
            }
        });
        poll.start(10);
        file_menu->guard().offer_recovery();
    }
    ASSERT_TRUE(testing::wait_until([&] { return !window.isVisible(); })) << "the window was never closed";
}

enum class setting {
    one_instance,
    two_instances,
    during_the_question,
    read_only_configuration,
    // Neither the configuration nor the runtime folder takes a copy: it goes beside the page, and
    // the next start finds it where the configuration's record of such folders says, or it is
    // found when the page is opened again.
    beside_the_page_recorded,
    beside_the_page_opened_again,
};

struct ending_signals : testing::file_commands_fixture {
    testing::temp_folder shared;
    std::string config = shared.file("config");
    std::string runtime = shared.file("runtime");
    std::string copies = config + "/dravik/recovery/";
    std::string pages = shared.file("pages/");
    std::vector<std::string> mounted;
    std::vector<std::string> saved_variables;

    void TearDown() override {
        for (const std::string& folder : mounted) ::umount2(folder.c_str(), MNT_DETACH);
        testing::file_commands_fixture::TearDown();
    }

    // An instance started with `text` to type; answers its process number.
    pid_t start_instance(const std::string& name, const std::string& text, bool ask, const std::string& page = {}) {
        const std::string ready = shared.file(name + ".ready");
        fs::remove(ready);
        // Spawned, not forked: a child of a threaded program may call nothing but exec.
        std::vector<std::string> settings = {std::string(config_variable) + "=" + config,
                                             std::string(runtime_variable) + "=" + runtime,
                                             std::string(text_variable) + "=" + text,
                                             std::string(ready_variable) + "=" + ready};
        if (ask) settings.push_back(std::string(ask_variable) + "=1");
        if (!page.empty()) settings.push_back(std::string(page_variable) + "=" + page);
        std::vector<char*> environment;
        for (std::string& setting : settings) environment.push_back(setting.data());
        for (char** inherited = environ; *inherited; ++inherited) environment.push_back(*inherited);
        environment.push_back(nullptr);
        char program[] = "/proc/self/exe";
        char disabled[] = "--gtest_also_run_disabled_tests";
        char filter[] = "--gtest_filter=program_instance.DISABLED_waits_for_its_ending";
        char* arguments[] = {program, disabled, filter, nullptr};
        pid_t child = -1;
        EXPECT_EQ(::posix_spawn(&child, program, nullptr, nullptr, arguments, environment.data()), 0);
        EXPECT_TRUE(testing::wait_until([&] { return fs::exists(ready); })) << name << " never got ready";
        return child;
    }

    // Waits for `child` to end; true when it ended by itself, through its close, with success.
    static bool ended_through_its_close(pid_t child) {
        int status = 0;
        const bool ended = testing::wait_until([&] { return ::waitpid(child, &status, WNOHANG) == child; });
        if (!ended) ::kill(child, SIGKILL), ::waitpid(child, &status, 0);
        return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // The program's folder under `parent` can take no copy: a read-only disk where the test may
    // mount one, a folder without write permission otherwise; with `small`, a disk of one page,
    // which takes the record of where copies went but no copy larger than that.
    void lock(const std::string& parent, bool small = false) {
        const std::string dravik = parent + "/dravik";
        fs::create_directories(dravik);
        if (::geteuid() == 0 && ::mount("tmpfs", dravik.c_str(), "tmpfs", small ? 0 : MS_RDONLY,
                                        small ? "size=4k,mode=0700" : "size=64k") == 0) {
            mounted.push_back(dravik);
            return;
        }
        ASSERT_NE(::geteuid(), 0u) << "root without a mount of its own would write anyway";
        ASSERT_EQ(::chmod(dravik.c_str(), 0555), 0);
    }

    // A copy left by an instance that no longer runs.
    std::string leave_copy_of_an_ended_instance() {
        const std::string text = unsaved_text("an ended instance");
        testing::temp_folder scratch;
        std::string error;
        EXPECT_TRUE(write_recovery_copies(scratch.path(), {{folder.file("ended.html"), false, text}}, error)) << error;
        fs::create_directories(copies);
        for (const auto& entry : fs::directory_iterator(scratch.path()))
            fs::rename(entry.path(), copies + "4194303-1-0.recovery");
        return text;
    }

    // The page opened again, as File > Open does: its copy offered, taken back.
    std::string text_offered_when_opened(const std::string& page) {
        const std::size_t open_before = documents->code_window_col().size();
        ui.answer_message(message_answer::yes);
        file_menu->files().open_without_dialog(page);
        EXPECT_EQ(documents->code_window_col().size(), open_before + 1);
        EXPECT_EQ(documents->code_window_col().back().FILENAME, page) << "the page keeps the bytes of its name";
        EXPECT_TRUE(documents->code_window_col().back().modified_without_save);
        return std::string(editbox.text());
    }

    // Copies beside a page are hidden and private to their owner.
    void expect_private_hidden_copies() {
        std::size_t copies_there = 0;
        for (const auto& entry : fs::directory_iterator(pages)) {
            if (entry.path().filename().string().starts_with('.')) {
                ++copies_there;
                EXPECT_EQ(fs::status(entry.path()).permissions() & (fs::perms::group_all | fs::perms::others_all),
                          fs::perms::none);
            }
        }
        EXPECT_GT(copies_there, 0u) << "the copy lies beside its page";
    }
};

TEST_F(ending_signals, every_ending_signal_keeps_every_unsaved_page_of_every_instance) {
    const std::pair<int, const char*> ending_signal_names[] = {
        {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGINT, "SIGINT"}, {SIGQUIT, "SIGQUIT"}};
    const std::pair<setting, const char*> settings[] = {
        {setting::one_instance, "one instance"},
        {setting::two_instances, "two instances"},
        {setting::during_the_question, "during the recovery question"},
        {setting::read_only_configuration, "a configuration folder that takes no copy"},
        {setting::beside_the_page_recorded, "no folder of the program takes a copy, but the record of where they went"},
        {setting::beside_the_page_opened_again, "no folder of the program takes a copy, the page opened again"},
    };
    for (const auto& [signal, signal_name] : ending_signal_names) {
        for (const auto& [where, setting_name] : settings) {
            SCOPED_TRACE(std::string(signal_name) + ", " + setting_name);
            // Each case starts from empty shared folders.
            for (const std::string& folder : mounted) ::umount2(folder.c_str(), MNT_DETACH);
            mounted.clear();
            std::error_code ignored;
            fs::permissions(config + "/dravik", fs::perms::owner_all, fs::perm_options::add, ignored);
            fs::permissions(runtime + "/dravik", fs::perms::owner_all, fs::perm_options::add, ignored);
            fs::remove_all(config, ignored);
            fs::remove_all(runtime, ignored);
            fs::remove_all(pages, ignored);
            fs::create_directories(runtime);
            fs::create_directories(pages);
            fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);

            if (where == setting::beside_the_page_recorded && ::geteuid() != 0) {
                std::cout << "[ SKIPPED  ] " << setting_name << ": only root mounts a disk too small for a copy\n";
                continue;
            }
            const bool beside_the_page = where == setting::beside_the_page_recorded ||
                                         where == setting::beside_the_page_opened_again;
            std::vector<std::string> expected;
            if (where == setting::during_the_question) expected.push_back(leave_copy_of_an_ended_instance());
            const bool small = where == setting::beside_the_page_recorded;
            if (where == setting::read_only_configuration || beside_the_page) lock(config, small);
            if (beside_the_page) lock(runtime, small);
            // A page whose name is not UTF-8 comes back by the bytes of its name.
            const std::string page = beside_the_page ? pages + "caf\xFF\xE9.html" : "";
            const int count = where == setting::two_instances ? 2 : 1;
            std::vector<pid_t> instances;
            for (int i = 0; i < count; ++i) {
                const std::string name = "instance " + std::to_string(i + 1);
                // Larger than the small disk's one page.
                const std::string text = unsaved_text(name) + (small ? std::string(8192, 'x') : "");
                instances.push_back(start_instance(name, text, where == setting::during_the_question, page));
                expected.push_back(text + "<p>saved</p>\r\n");
            }
            for (const pid_t instance : instances) ASSERT_EQ(::kill(instance, signal), 0);
            for (const pid_t instance : instances) EXPECT_TRUE(ended_through_its_close(instance));
            if (where == setting::read_only_configuration || beside_the_page)
                EXPECT_TRUE(read_recovery_copies(copies).empty()) << "nothing could be written there";
            if (beside_the_page) {
                expect_private_hidden_copies();
                EXPECT_EQ(testing::read_file_bytes(page), "<p>saved</p>\n") << "the page itself is left as it was";
            }

            std::vector<std::string> offered;
            if (where == setting::beside_the_page_opened_again) {
                offered.push_back(text_offered_when_opened(page));
            } else {
                offered = texts_offered_at_a_start(config, runtime);
            }
            std::sort(offered.begin(), offered.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(offered, expected);
            documents->close_all_documents(true);
        }
    }
}

TEST_F(ending_signals, with_no_place_for_a_copy_the_window_stays_open_and_says_so) {
    struct no_place_case {
        const char* what;
        bool never_saved;
    };
    const no_place_case cases[] = {
        {"a page never saved, which has no folder of its own", true},
        {"a page in a folder that takes no file", false},
    };
    for (const no_place_case& test : cases) {
        SCOPED_TRACE(test.what);
        // A configuration folder under a file and no runtime folder: nowhere of the program's own.
        const std::string blocked = shared.write("a file", "") + "/recovery/";
        const std::string own_runtime = variable("XDG_RUNTIME_DIR");
        ::unsetenv("XDG_RUNTIME_DIR");
        unsaved_work_guard guard(window, *documents, file_menu->files(), ui, blocked);
        const std::string locked = shared.file("locked");
        fs::create_directories(locked);
        // A page never saved: the untitled one every start shows.
        if (!test.never_saved) {
            if (::geteuid() == 0) {
                ASSERT_EQ(::mount("tmpfs", locked.c_str(), "tmpfs", 0, "size=64k"), 0) << std::strerror(errno);
                mounted.push_back(locked);
            }
            std::ofstream(locked + "/page.html", std::ios::binary) << "<p>saved</p>";
            ui.answer_open(locked + "/page.html");
            commands.run("mnuopen_click");
            if (::geteuid() == 0)
                ASSERT_EQ(::mount(nullptr, locked.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
            else
                fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
        }
        editbox.set_selection({0, 0});
        editbox.replace_selection("unsaved ");
        const std::string typed(editbox.text());
        window.show();
        ui.answer_message(message_answer::ok);
        ASSERT_EQ(::raise(SIGTERM), 0);
        ASSERT_TRUE(testing::wait_until([&] { return ui.unanswered() == 0; }));
        ::setenv("XDG_RUNTIME_DIR", own_runtime.c_str(), 1);
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(guard.ending_on_request());
        EXPECT_NE(ui.asked().back().text.find("could not be kept"), std::string::npos) << ui.asked().back().text;
        EXPECT_EQ(std::string(editbox.text()), typed);
        EXPECT_TRUE(typed.starts_with("unsaved "));
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(locked)) left.push_back(entry.path().filename().string());
        EXPECT_EQ(left, test.never_saved ? std::vector<std::string>{} : std::vector<std::string>{"page.html"})
            << "no copy is left behind";
        documents->close_all_documents(true);
        for (const std::string& folder : mounted) ::umount2(folder.c_str(), MNT_DETACH);
        mounted.clear();
        fs::permissions(locked, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(locked);
        fs::remove(shared.file("a file"));
    }
}

}  // namespace
}  // namespace dravik
