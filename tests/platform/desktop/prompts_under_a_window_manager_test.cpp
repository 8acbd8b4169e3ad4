// A box closing under a window manager hands the keyboard back to the window it belongs to, a tool
// window too, which openbox never chooses itself when the box goes: Escape then reaches the tool
// window, not the main window behind it.
#include "platform/ui/qt_prompts.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "support/desktop_session.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

TEST(prompts_under_a_window_manager, a_box_of_a_tool_window_answered_with_enter_hands_the_keyboard_back_to_it) {
    if (!testing::desktop_unavailable().empty())
        GTEST_SKIP() << "no display with a window manager: " << testing::desktop_unavailable();
    QWidget main_window;
    main_window.setWindowTitle(QStringLiteral("main"));
    main_window.resize(640, 480);
    QWidget tool(&main_window, Qt::Tool);
    tool.setWindowTitle(QStringLiteral("tool"));
    tool.resize(320, 240);
    qt_prompts prompts(&main_window);
    main_window.show();
    ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(main_window); }));
    tool.show();
    tool.activateWindow();
    ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(tool); }));

    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        const bool box_has_keys = box && testing::wait_until([box] { return testing::holds_keyboard(*box); });
        answered = box_has_keys && testing::press_keys("Return");
    });
    prompts.show("Please tick the source to import from: a text file or a database file.");
    ASSERT_TRUE(answered);
    QWidget* const active = QApplication::activeWindow();
    EXPECT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(tool); }))
        << "the keyboard went to " << qPrintable(active ? active->windowTitle() : QStringLiteral("no window"));
}

}  // namespace
}  // namespace dravik
