// The first page a view shows starts the browser inside the main window as the user has it under a
// real window manager (and on a display with none): the window stays the one window system window
// it was, maximised as it was; and view letters typed at a brisk pace on a busy machine, while the
// preview swaps its pages out of sight, choose views and never reach the page.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "platform/ui/web_view.h"
#include "platform/ui/x_atoms.h"
#include "support/browser_engine.h"
#include "support/desktop_session.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

bool with_window_manager() { return qEnvironmentVariable("DRAVIK_TEST_WINDOW_MANAGER") != QLatin1String("none"); }

xcb_connection_t* x_connection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Whether the window manager holds the X window `id` maximised both ways, as its state on the
// server says.
bool maximised_at_the_server(xcb_window_t id) {
    xcb_connection_t* connection = x_connection();
    const std::uint32_t state = x_atom(connection, "_NET_WM_STATE");
    const std::uint32_t across = x_atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
    const std::uint32_t down = x_atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT");
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 64), nullptr);
    if (!reply) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    const int count = reply->format == 32 ? xcb_get_property_value_length(reply) / 4 : 0;
    bool has_across = false;
    bool has_down = false;
    for (int at = 0; at < count; ++at) {
        has_across = has_across || atoms[at] == across;
        has_down = has_down || atoms[at] == down;
    }
    std::free(reply);
    return has_across && has_down;
}

// Processes that keep every core busy while they live, as other work on the user's machine does.
struct busy_machine {
    std::vector<pid_t> workers;
    busy_machine() {
        const long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
        for (long n = 0; n < 2 * (cores > 0 ? cores : 2); ++n) {
            const pid_t child = ::fork();
            if (child == 0) {
                for (volatile unsigned long spin = 0;; spin = spin + 1) {
                }
            }
            if (child > 0) workers.push_back(child);
        }
    }
    ~busy_machine() {
        for (pid_t worker : workers) ::kill(worker, SIGKILL);
        for (pid_t worker : workers) ::waitpid(worker, nullptr, 0);
    }
};

struct preview_start_in_the_window : testing::main_window_fixture {
    code_editor& editor = window.documents_area().editor();

    void SetUp() override {
        if (!testing::desktop_unavailable().empty())
            GTEST_SKIP() << "no display with a window manager: " << testing::desktop_unavailable();
        window.show_after_start_up();
        ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(window) && editor.hasFocus(); }));
    }

    xcb_window_t x_window() const { return static_cast<xcb_window_t>(window.windowHandle()->winId()); }

    // A menu letter waits for its menu, as a user's eyes do.
    static bool choose(const char* menu, const char* item) {
        return testing::press_keys(menu) &&
               testing::wait_until([] { return QApplication::activePopupWidget() != nullptr; }) &&
               testing::press_keys(item);
    }

    bool preview_shown() {
        web_view& browser = window.hidden_browser();
        return browser.isVisible() && browser.ready() && browser.browser() && testing::renderer_of(browser);
    }
};

TEST_F(preview_start_in_the_window, the_window_stays_the_same_x_window_maximised_as_the_browser_starts) {
    const xcb_window_t before = x_window();
    if (with_window_manager())
        ASSERT_TRUE(testing::wait_until([&] { return maximised_at_the_server(before); })) << "the window did not open maximised";
    ASSERT_FALSE(window.hidden_browser().browser()) << "the browser started before any view showed a page";

    ASSERT_TRUE(choose("alt+v", "p"));
    ASSERT_TRUE(testing::wait_until([&] { return preview_shown(); }));

    EXPECT_EQ(x_window(), before) << "the window was made anew as the browser started";
    EXPECT_TRUE(window.windowHandle()->isActive());
    if (with_window_manager()) {
        EXPECT_TRUE(window.isMaximized());
        EXPECT_TRUE(maximised_at_the_server(before)) << "the window manager no longer holds the window maximised";
    }
    // The menus still open on the same window, and the code view gives the code the keyboard.
    ASSERT_TRUE(choose("alt+v", "c"));
    ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(window) && editor.hasFocus(); }));
    EXPECT_EQ(x_window(), before);
}

TEST_F(preview_start_in_the_window, view_letters_at_a_brisk_pace_on_a_busy_machine_never_reach_the_page) {
    const std::string page(editor.text());
    // The browser started, so every switch below swaps a page into the preview out of sight.
    ASSERT_TRUE(choose("alt+v", "b"));
    ASSERT_TRUE(testing::wait_until([&] { return preview_shown(); }));
    ASSERT_TRUE(choose("alt+v", "c"));
    ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(window) && editor.hasFocus(); }));

    const busy_machine busy;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Ten switches as a practised hand types them, ending in the code view.
        std::vector<std::string> keys{"key", "--delay", "20"};
        for (const char* letter : {"b", "c", "p", "b", "c", "p", "b", "p", "b", "c"}) {
            keys.push_back("alt+v");
            keys.push_back(letter);
        }
        ASSERT_TRUE(testing::press_in_turn(keys));
        // The last letter chose the code view, which has the keyboard once every key before it was taken.
        ASSERT_TRUE(testing::wait_until([&] {
            return !window.hidden_browser().isVisible() && !QApplication::activePopupWidget() &&
                   testing::holds_keyboard(window) && editor.hasFocus();
        }));
        EXPECT_EQ(std::string(editor.text()), page) << "a view's letter reached the page";
    }
}

}  // namespace
}  // namespace dravik
