// The main of tests that need a real window manager: it starts a virtual X display of its own and
// Debian's openbox on it (or, with DRAVIK_TEST_WINDOW_MANAGER=none, no window manager), runs the
// tests there on the X platform, and ends both; the user's clicks
// reach the X server through xdotool. Where a program is missing or fails to start, the tests skip
// and say why.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "platform/ui/web_view.h"
#include "support/desktop_session.h"
#include "support/event_wait.h"
#include "support/temp_folder.h"
#include "support/written_page.h"

namespace {

std::string& unavailable() {
    static std::string why;
    return why;
}

// Starts `program` with `arguments`; `keep_fd` stays open in it. Answers its process id, or -1.
pid_t start(const QString& program, const std::vector<std::string>& arguments, int keep_fd = -1) {
    const std::string path = program.toStdString();
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // Its own process group, so that ending it ends what it starts.
        setpgid(0, 0);
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != keep_fd) close(fd);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    return child;
}

void end(pid_t child) {
    if (child <= 0) return;
    kill(-child, SIGTERM);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
}

struct desktop {
    pid_t display = -1;
    pid_t window_manager = -1;

    // Answers why the desktop could not be had, or "" once it is up.
    std::string bring_up(const std::string& ready_file) {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (xvfb.isEmpty()) return "Xvfb is not installed (apt-get install xvfb)";
        if (openbox.isEmpty()) return "openbox is not installed (apt-get install openbox)";
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            return "xdotool is not installed (apt-get install xdotool)";
        // The server chooses a free display number itself and writes it to the pipe.
        int pipe_fds[2];
        if (pipe(pipe_fds) != 0) return "no pipe for Xvfb";
        // A test of a small screen names its size (DRAVIK_TEST_SCREEN=1024x600x24).
        const QByteArray screen = qEnvironmentVariable("DRAVIK_TEST_SCREEN", QStringLiteral("1280x1024x24")).toLatin1();
        display = start(xvfb, {"-displayfd", std::to_string(pipe_fds[1]), "-screen", "0", screen.toStdString(), "-nolisten", "tcp"},
                        pipe_fds[1]);
        close(pipe_fds[1]);
        std::string number;
        const QDeadlineTimer deadline(dravik::testing::hang_limit);
        while (number.empty() || number.back() != '\n') {
            pollfd waiting{pipe_fds[0], POLLIN, 0};
            if (deadline.hasExpired() || poll(&waiting, 1, 100) < 0) break;
            if (!(waiting.revents & (POLLIN | POLLHUP))) continue;
            char c = 0;
            if (read(pipe_fds[0], &c, 1) != 1) break;
            number += c;
        }
        close(pipe_fds[0]);
        if (number.empty() || number.back() != '\n') return "Xvfb did not start";
        number.pop_back();
        qputenv("DISPLAY", QByteArray(":") + QByteArray::fromStdString(number));
        qputenv("QT_QPA_PLATFORM", "xcb");
        // A test of the bare display, as a remote one or a kiosk may be, runs with no window
        // manager at all (DRAVIK_TEST_WINDOW_MANAGER=none).
        if (qEnvironmentVariable("DRAVIK_TEST_WINDOW_MANAGER") == QLatin1String("none")) return {};
        // Openbox runs its start-up command once it manages the screen.
        window_manager = start(openbox, {"--sm-disable", "--startup", "touch '" + ready_file + "'"});
        while (!QFile::exists(QString::fromStdString(ready_file))) {
            if (deadline.hasExpired() || waitpid(window_manager, nullptr, WNOHANG) != 0) return "openbox did not start";
            QThread::msleep(20);
        }
        return {};
    }

    ~desktop() {
        end(window_manager);
        end(display);
    }
};

}  // namespace

namespace dravik::testing {

const std::string& desktop_unavailable() { return unavailable(); }

namespace {

xcb_connection_t* program_connection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The window the X server sends the keyboard to; asking waits for the server to have carried out
// every request the program sent before (a menu's release of the keyboard, a window's unmapping).
xcb_window_t keyboard_window() {
    xcb_connection_t* connection = program_connection();
    if (!connection) return XCB_NONE;
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    if (!focus) return XCB_NONE;
    const xcb_window_t window = focus->focus;
    std::free(focus);
    return window;
}

// Runs xdotool with `arguments` once the server has the program's requests so far, and goes on
// handling this thread's events meanwhile, as the program does while the user clicks or types: a
// wait that stops the event loop leaves the X server's focus events unhandled for as long as
// xdotool runs, and Qt calls the program inactive (closing its menus) when the focus that left one
// of its windows for another is not seen back within 100 ms.
bool run_xdotool(const QStringList& arguments) {
    keyboard_window();
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForStarted(hang_limit_ms)) return false;
    wait_until([&] { return xdotool.state() == QProcess::NotRunning; });
    return xdotool.state() == QProcess::NotRunning && xdotool.exitStatus() == QProcess::NormalExit &&
           xdotool.exitCode() == 0;
}

}  // namespace

bool click_at(const QPoint& global) {
    // The server takes the move and the click in the order they were sent: the click is where the pointer went.
    return run_xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
                        QStringLiteral("click"), QStringLiteral("1")});
}

bool press_keys(const std::string& keys) { return run_xdotool({QStringLiteral("key"), QString::fromStdString(keys)}); }

bool press_in_turn(const std::vector<std::string>& commands) {
    QStringList arguments;
    for (const std::string& command : commands) arguments << QString::fromStdString(command);
    return run_xdotool(arguments);
}

bool holds_keyboard(const QWidget& window) {
    return QApplication::activeWindow() == &window && window.windowHandle() &&
           keyboard_window() == window.windowHandle()->winId();
}

}  // namespace dravik::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    dravik::testing::isolate_test_environment();
    const dravik::testing::temp_folder scratch;
    desktop session;
    unavailable() = session.bring_up(scratch.file("window-manager-ready"));
    if (!unavailable().empty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    dravik::prepare_browser_environment();
    int result = 0;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
        dravik::testing::reading_view_slot().reset();
    }
    return result;
}
