// Start-up as the user meets it under a real window manager: the splash window first, then the
// main window, which takes the keyboard at once; keys typed while the splash still stands over it
// go into the page, and nothing of the start waits for the splash to close.
#include "app/ui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include <chrono>
#include <string>

#include "editor/ui/document_area.h"
#include "platform/scripted_prompts.h"
#include "platform/settings_store.h"
#include "platform/ui/code_editor.h"
#include "platform/ui/web_view.h"
#include "shell/ui/splash_window.h"
#include "support/desktop_session.h"
#include "support/event_wait.h"
#include "support/program_folder_copy.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

// The main window over a copy of the program folder, with settings of its own, shown as the
// program shows it after start-up.
struct started_window {
    testing::program_folder_copy program;
    testing::temp_folder folder;
    settings_store settings{folder.file("dravik.ini")};
    scripted_prompts prompts;
    main_window window{program.folder(), prompts, settings};
    code_editor& editor = window.documents_area().editor();
    started_window() { window.show_after_start_up(); }
};

TEST(start_up_under_a_window_manager, the_editor_takes_keys_while_the_splash_stands) {
    if (!testing::desktop_unavailable().empty())
        GTEST_SKIP() << "no display with a window manager: " << testing::desktop_unavailable();
    QPointer<splash_window> splash = new splash_window;
    splash->show();
    ASSERT_TRUE(testing::wait_until([&] { return splash->isVisible(); }));

    started_window started;
    main_window& window = started.window;
    code_editor& editor = started.editor;
    // A pause no test run outlasts: the keys below come while the splash stands.
    splash->close_after(std::chrono::hours(1));
    ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(window) && editor.hasFocus(); }))
        << "the main window never took the keyboard from the splash";
    const std::string page(editor.text());
    ASSERT_TRUE(testing::press_keys("x"));
    ASSERT_TRUE(testing::press_keys("y"));
    EXPECT_TRUE(testing::wait_until([&] { return std::string(editor.text()) != page; }));
    EXPECT_EQ(std::string(editor.text()), "xy" + page);
    EXPECT_TRUE(splash && splash->isVisible()) << "the keys were meant for the page, not the splash";
    if (splash) splash->close();
}

// The browser starts with the first page a view shows, inside the window the user has: the user's
// keys still reach the window, its menus and, back in the code view, the code, with or without a
// window manager.
TEST(start_up_under_a_window_manager, the_first_preview_leaves_the_keyboard_with_the_window) {
    if (!testing::desktop_unavailable().empty())
        GTEST_SKIP() << "no display with a window manager: " << testing::desktop_unavailable();
    started_window started;
    main_window& window = started.window;
    code_editor& editor = started.editor;
    ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(window) && editor.hasFocus(); }));
    // A menu letter waits for its menu, as a user's eyes do.
    const auto choose = [](const char* menu, const char* item) {
        return testing::press_keys(menu) && testing::wait_until([] { return QApplication::activePopupWidget() != nullptr; }) &&
               testing::press_keys(item);
    };
    ASSERT_TRUE(choose("alt+v", "p"));
    ASSERT_TRUE(testing::wait_until([&] { return window.hidden_browser().isVisible() && window.hidden_browser().ready(); }));
    ASSERT_TRUE(choose("alt+v", "c")) << "the View menu did not open after the preview";
    ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(window) && editor.hasFocus(); }))
        << "the code view did not get the keyboard back";
    const std::string page(editor.text());
    ASSERT_TRUE(testing::press_keys("x"));
    EXPECT_TRUE(testing::wait_until([&] { return std::string(editor.text()) == "x" + page; }));
}

}  // namespace
}  // namespace dravik
