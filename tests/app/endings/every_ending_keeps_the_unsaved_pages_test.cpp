// Every way the program can end keeps its unsaved pages for the next start. The program itself runs
// on an X display of the test's own, in the session of a session manager of the test's own that
// speaks the X session protocol to it; the user's keys reach it through the X server. It opens a
// page twice and types into both tabs and into the page it starts with, never saved; then it is
// ended one way, and the next start offers every page with its last text.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/recovery_copies.h"
#include "editor/ui/file_commands_fixture.h"
#include "shared/line_ends.h"
#include "support/event_wait.h"
#include "support/scripted_session_manager.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;
using testing::scripted_session_manager;

// A process of the test's, its standard output read through `output` when asked for.
struct child_process {
    pid_t pid = -1;
    int output = -1;
    std::optional<int> status;

    // Waits for it to end; its status then, or nothing when it hung.
    std::optional<int> ended() {
        if (status) return status;
        int raw = 0;
        if (testing::wait_until([&] { return ::waitpid(pid, &raw, WNOHANG) == pid; })) status = raw;
        return status;
    }
    void end(int signal) {
        if (pid <= 0 || status) return;
        ::kill(pid, signal);
        int raw = 0;
        ::waitpid(pid, &raw, 0);
        status = raw;
    }
    child_process() = default;
    child_process(const child_process&) = delete;
    child_process& operator=(const child_process&) = delete;
    ~child_process() {
        end(SIGKILL);
        if (output >= 0) ::close(output);
    }
};

// Starts `program` with `arguments` and `environment` added to the test's own; with `read_output`
// its standard output comes to the test.
void start(child_process& child, const std::string& program, const std::vector<std::string>& arguments,
           const std::vector<std::string>& environment, bool read_output = false) {
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> settings = environment;
    std::vector<char*> envp;
    for (std::string& setting : settings) envp.push_back(setting.data());
    for (char** inherited = environ; *inherited; ++inherited) envp.push_back(*inherited);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipe_fds[2] = {-1, -1};
    if (read_output && ::pipe2(pipe_fds, O_CLOEXEC) == 0) posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
    // Spawned, not forked: a child of a threaded program may call nothing but exec.
    const int spawned = ::posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (pipe_fds[1] >= 0) ::close(pipe_fds[1]);
    child.output = pipe_fds[0];
    if (spawned != 0) child.pid = -1;
}

// Reads the child's output until a line starting with `wanted` has come, or it ends; `meanwhile`
// runs between reads.
bool output_line_came(child_process& child, const std::string& wanted, const std::function<void()>& meanwhile) {
    std::string lines;
    const QDeadlineTimer deadline(testing::hang_limit);
    while (!deadline.hasExpired()) {
        meanwhile();
        pollfd waiting{child.output, POLLIN, 0};
        if (::poll(&waiting, 1, 10) < 0 && errno != EINTR) return false;
        if (!(waiting.revents & (POLLIN | POLLHUP))) continue;
        char chunk[256];
        const ssize_t got = ::read(child.output, chunk, sizeof chunk);
        if (got <= 0) return false;
        lines.append(chunk, static_cast<std::size_t>(got));
        if (lines.starts_with(wanted) || lines.find("\n" + wanted) != std::string::npos) return true;
    }
    return false;
}

// An X display server of the test's own, without a window manager, as a remote or nested display
// may be; it chooses a free display number itself.
struct x_display {
    child_process server;
    std::string name;

    ~x_display() { server.end(SIGTERM); }

    std::string start_up() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) return "Xvfb is not installed (apt-get install xvfb)";
        int pipe_fds[2];
        if (::pipe(pipe_fds) != 0) return "no pipe for Xvfb";
        // The descriptor stays open through the spawn only where the server should write its number.
        start(server, xvfb.toStdString(),
              {"-displayfd", std::to_string(pipe_fds[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, {});
        ::close(pipe_fds[1]);
        std::string number;
        const QDeadlineTimer deadline(testing::hang_limit);
        while ((number.empty() || number.back() != '\n') && !deadline.hasExpired()) {
            pollfd waiting{pipe_fds[0], POLLIN, 0};
            if (::poll(&waiting, 1, 100) < 0) break;
            if (!(waiting.revents & (POLLIN | POLLHUP))) continue;
            char c = 0;
            if (::read(pipe_fds[0], &c, 1) != 1) break;
            number += c;
        }
        ::close(pipe_fds[0]);
        if (number.empty() || number.back() != '\n') return "Xvfb did not start";
        number.pop_back();
        name = ":" + number;
        return {};
    }
};

// xdotool on the test's display, as the user's keyboard; answers its output's first line.
std::optional<std::string> xdotool(const std::string& display, const QStringList& arguments) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display));
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForStarted(testing::hang_limit_ms) || !tool.waitForFinished(testing::hang_limit_ms)) return std::nullopt;
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) return std::nullopt;
    return QString::fromUtf8(tool.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).toStdString();
}

// The windows of the process `pid` the display shows.
int shown_windows(const std::string& display, pid_t pid) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display));
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                           QStringLiteral("--pid"), QString::number(pid)});
    if (!tool.waitForFinished(testing::hang_limit_ms)) return -1;
    return static_cast<int>(QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
}

// How the program is ended.
enum class ending {
    save_request,            // a checkpoint, then a kill: the save alone must have kept the pages
    save_request_for_data,   // the same, asking for the data (the "Global" save) of a manager that allows interaction
    end_request,             // a logout that asks for no save
    end_request_over_dialog, // the same while the open dialog waits for an answer
    save_and_end_request,    // a logout: save, then end, from a manager that allows interaction
    display_lost,            // the display server goes without a word
    manager_gone,            // the session manager goes without a word
    killed_after_a_pause,    // SIGKILL a few seconds after the last key
    crashed_after_a_pause,   // SIGSEGV the same
    terminated,              // SIGTERM
};

struct ending_case {
    ending how;
    const char* what;
};

struct every_ending : testing::file_commands_fixture {
    testing::temp_folder shared;
    std::string program_folder = shared.file("program/");
    std::string config;
    std::string runtime;
    std::string pages;
    // Of the case being run.
    std::optional<x_display> display;
    std::optional<child_process> program;

    void SetUp() override {
        testing::file_commands_fixture::SetUp();
        fs::copy(DRAVIK_PROGRAM_DATA, program_folder, fs::copy_options::recursive);
        // A crash leaves no core behind.
        const rlimit no_core{0, 0};
        ::setrlimit(RLIMIT_CORE, &no_core);
    }

    bool keys(const QStringList& arguments) { return xdotool(display->name, arguments).has_value(); }
    int windows() { return shown_windows(display->name, program->pid); }

    // Waits until the program shows `count` windows.
    bool shows(int count) {
        return testing::wait_until([&] { return windows() == count; });
    }

    // Every key typed so far has been taken: the File menu opens after them, and closes again.
    bool keys_taken() {
        const int windows = this->windows();
        return keys({QStringLiteral("key"), QStringLiteral("alt+f")}) && shows(windows + 1) &&
               keys({QStringLiteral("key"), QStringLiteral("Escape")}) && shows(windows);
    }

    // Types `text` where the caret is.
    bool type(const std::string& text) {
        return keys({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"), QString::fromStdString(text)});
    }

    // File > Open with its dialog, the page's path typed into it.
    bool open_page(const std::string& path) {
        const int windows = this->windows();
        return keys({QStringLiteral("key"), QStringLiteral("ctrl+o")}) && shows(windows + 1) && type(path) &&
               keys({QStringLiteral("key"), QStringLiteral("Return")}) && shows(windows);
    }

    // The copies in the configuration's recovery folder, as bytes.
    std::vector<std::string> copies_kept() const {
        std::vector<std::string> kept;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(config + "/dravik/recovery/", error))
            if (entry.path().extension() == ".recovery") kept.push_back(testing::read_file_bytes(entry.path().string()));
        return kept;
    }
    bool copies_hold(const std::vector<std::string>& texts) const {
        const std::vector<std::string> kept = copies_kept();
        return kept.size() == texts.size() && std::all_of(texts.begin(), texts.end(), [&](const std::string& text) {
                   return std::any_of(kept.begin(), kept.end(), [&](const std::string& copy) { return copy.ends_with(text); });
               });
    }
};

TEST_F(every_ending, keeps_every_unsaved_page_for_the_next_start) {
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed (apt-get install xdotool)";
    const ending_case cases[] = {
        {ending::save_request, "a save request, then a kill"},
        {ending::save_request_for_data, "a save request for the data from a manager that allows interaction, then a kill"},
        {ending::end_request, "an end request"},
        {ending::end_request_over_dialog, "an end request while a dialog waits"},
        {ending::save_and_end_request, "a save request of a logout, then its end request"},
        {ending::display_lost, "the display gone"},
        {ending::manager_gone, "the session manager gone"},
        {ending::killed_after_a_pause, "SIGKILL a few seconds after the last key"},
        {ending::crashed_after_a_pause, "SIGSEGV a few seconds after the last key"},
        {ending::terminated, "SIGTERM"},
    };
    const std::string blank = with_crlf_line_ends(testing::read_file_bytes(program_folder + "basic/blank.html"));
    for (const ending_case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::string scratch = shared.file(std::string("case ") + std::to_string(static_cast<int>(test.how)) + "/");
        config = scratch + "config";
        runtime = scratch + "runtime";
        pages = scratch + "my pages/";
        fs::create_directories(config);
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
        fs::create_directories(pages);
        const std::string page = pages + "p & \"q\".html";
        testing::write_file_bytes(page, "<p>saved</p>\n");

        display.emplace();
        const std::string why = display->start_up();
        if (!why.empty()) GTEST_SKIP() << why;
        std::optional<scripted_session_manager> manager;
        manager.emplace();
        if (!manager->unavailable().empty()) GTEST_SKIP() << manager->unavailable();
        program.emplace();
        start(*program, DRAVIK_PROGRAM, {},
              {"DISPLAY=" + display->name, "SESSION_MANAGER=" + manager->address(), "XDG_CONFIG_HOME=" + config,
               "XDG_RUNTIME_DIR=" + runtime, "DRAVIK_HOME=" + program_folder, "QT_QPA_PLATFORM=xcb",
               "DRAVIK_STARTUP_REPORT=1"},
              true);
        ASSERT_GT(program->pid, 0);
        // The program joins the session as it starts, and waits for the manager's answer.
        ASSERT_TRUE(output_line_came(*program, "dravik: editable at", [&] { manager->pump(); }))
            << "the program never took keys";
        ASSERT_TRUE(testing::wait_until([&] {
            manager->pump(std::chrono::milliseconds(10));
            return manager->client_registered();
        })) << "the program never joined the session";
        // The splash window gives way to the main window alone, which has the keyboard.
        ASSERT_TRUE(shows(1));
        const std::optional<std::string> main_window =
            xdotool(display->name, {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                    QString::number(program->pid)});
        ASSERT_TRUE(main_window);
        ASSERT_TRUE(keys({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromStdString(*main_window)}));

        // The page every start shows, never saved; then the page twice, each tab typed into.
        const std::string untitled_typed = "never saved \"quoted\" & 'single' ";
        const std::string first_typed = "first tab & \"quoted\" ";
        const std::string second_typed = "second tab 'single' & ";
        ASSERT_TRUE(type(untitled_typed));
        ASSERT_TRUE(open_page(page));
        ASSERT_TRUE(type(first_typed));
        if (test.how == ending::end_request_over_dialog) {
            ASSERT_TRUE(keys_taken());
        } else {
            ASSERT_TRUE(open_page(page));
            ASSERT_TRUE(type(second_typed));
            ASSERT_TRUE(keys_taken());
        }
        std::vector<std::string> expected{untitled_typed + blank, first_typed + "<p>saved</p>\r\n"};
        if (test.how != ending::end_request_over_dialog) expected.push_back(second_typed + "<p>saved</p>\r\n");

        // Every copy offered must have been written by the ending, after this mark, but those of a
        // kill, which come from before it.
        const std::string mark = scratch + "before the ending";
        testing::write_file_bytes(mark, "");
        const auto pump_until = [&](auto done) {
            return testing::wait_until([&] {
                manager->pump(std::chrono::milliseconds(10));
                return done();
            });
        };
        int expected_status = 0;
        switch (test.how) {
            case ending::save_request:
            case ending::save_request_for_data: {
                const bool data = test.how == ending::save_request_for_data;
                manager->request_save(data ? scripted_session_manager::save_type::global : scripted_session_manager::save_type::local,
                                     false,
                                     data ? scripted_session_manager::interact_style::any : scripted_session_manager::interact_style::none);
                ASSERT_TRUE(pump_until([&] { return manager->saves_done() == 1; }));
                EXPECT_TRUE(manager->last_save_succeeded());
                EXPECT_EQ(manager->interaction_requests(), 0) << "nobody is asked anything";
                EXPECT_EQ(windows(), 1) << "no dialog opens";
                program->end(SIGKILL);
                expected_status = SIGKILL;
                break;
            }
            case ending::end_request_over_dialog: {
                // The open dialog waits, as File > Open left it.
                ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("ctrl+o")}) && shows(2));
                manager->request_end();
                break;
            }
            case ending::end_request:
                manager->request_end();
                break;
            case ending::save_and_end_request:
                manager->request_save(scripted_session_manager::save_type::both, true,
                                     scripted_session_manager::interact_style::any);
                ASSERT_TRUE(pump_until([&] { return manager->saves_done() == 1; }));
                EXPECT_TRUE(manager->last_save_succeeded());
                manager->request_end();
                break;
            case ending::display_lost:
                display->server.end(SIGKILL);
                expected_status = 1;
                break;
            case ending::manager_gone:
                manager.reset();
                expected_status = 1;
                break;
            case ending::killed_after_a_pause:
            case ending::crashed_after_a_pause:
                ASSERT_TRUE(testing::wait_until([&] { return copies_hold(expected); }))
                    << "the copies never held the pages as they were typed";
                program->end(test.how == ending::killed_after_a_pause ? SIGKILL : SIGSEGV);
                expected_status = test.how == ending::killed_after_a_pause ? SIGKILL : SIGSEGV;
                break;
            case ending::terminated:
                ::kill(program->pid, SIGTERM);
                break;
        }
        if (test.how == ending::end_request || test.how == ending::end_request_over_dialog ||
            test.how == ending::save_and_end_request) {
            ASSERT_TRUE(pump_until([&] {
                int raw = 0;
                if (!program->status && ::waitpid(program->pid, &raw, WNOHANG) == program->pid) program->status = raw;
                return program->status.has_value();
            })) << "the program waited for someone";
            EXPECT_TRUE(manager->client_left());
        }
        const std::optional<int> status = program->ended();
        ASSERT_TRUE(status) << "the program did not end";
        if (expected_status == SIGKILL || expected_status == SIGSEGV)
            EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == expected_status) << *status;
        else
            EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == expected_status) << *status;
        program.reset();
        display.reset();

        if (test.how != ending::killed_after_a_pause && test.how != ending::crashed_after_a_pause) {
            struct stat before {};
            ASSERT_EQ(::stat(mark.c_str(), &before), 0);
            std::error_code unlisted;
            for (const auto& entry : fs::directory_iterator(config + "/dravik/recovery/", unlisted)) {
                struct stat written {};
                ASSERT_EQ(::stat(entry.path().c_str(), &written), 0);
                EXPECT_GE(std::tie(written.st_mtim.tv_sec, written.st_mtim.tv_nsec),
                          std::tie(before.st_mtim.tv_sec, before.st_mtim.tv_nsec))
                    << entry.path() << " was not written by the ending";
            }
        }
        std::vector<std::string> offered = texts_offered_at_a_start(config, runtime);
        std::sort(offered.begin(), offered.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(offered, expected);
        EXPECT_EQ(testing::read_file_bytes(page), "<p>saved</p>\n") << "the page itself is left as it was";
        documents->close_all_documents(true);
    }
}

}  // namespace
}  // namespace dravik
