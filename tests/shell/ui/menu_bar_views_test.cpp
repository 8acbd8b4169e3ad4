/*
 * Puts the four menu bars on a real window and works them by key presses and triggered actions.
 * The fixture writes a shortcut file, and build_menus() fills the bars using that folder. The
 * views turn the items into actions, and a triggered action goes through the dispatcher to a
 * registered command, which logs its key. One test follows shared shortcuts, the other what the
 * user is told when a command is missing or throws.
 */
#include "shell/ui/menu_bar_views.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include "shell/dispatch_parts.h"
#include "shell/menu_shortcuts.h"
#include "shell/menu_table.h"
#include "support/event_wait.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

// The four bars on a window, their clicks going through the dispatcher to commands that log.
struct menus_on_screen : ::testing::Test, testing::dispatch_parts {
    testing::temp_folder folder;
    QMainWindow window;
    QMenuBar live_area{&window};
    std::vector<std::string> ran;
    menu_dispatcher dispatcher{bars, services()};
    // The views are made while the bars are still empty and build_menus() runs later in SetUp(),
    // so they have to pick up items added afterwards.
    menu_bar_views views{bars, dispatcher, std::string(DRAVIK_PROGRAM_DATA) + "/", *window.menuBar(), live_area};

    void SetUp() override {
        for (const char* key : {"mnualignleft", "mnufleft", "mnusnippet", "mnutable"})
            commands.add(std::string(key) + "_click", [this, key] { ran.push_back(key); });
        // Key code 76 with mask 2 is Ctrl+L, and 84 with mask 6 is Ctrl+Alt+T, the keys pressed in
        // the first test.
        folder.write(shortcut_file_name, R"(<Menu1>
  <menuitem parent="Format" caption="Left" keycode="76" keymask="2" />
  <menuitem parent="Frames" caption="Left" keycode="0" keymask="0" />
  <menuitem parent="Table " caption="Table" keycode="84" keymask="6" />
</Menu1>)");
        build_menus(bars, folder.path());
        window.show();
        QApplication::setActiveWindow(&window);
        // Qt delivers shortcuts only in the active window, so keys sent before activation could be
        // lost.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, dravik::testing::hang_limit_ms));
    }
    QAction* action(menu_bar_id bar, const std::string& key) {
        return views.view(bar).action_at(bars[bar].position_of(key));
    }
};

TEST_F(menus_on_screen, a_key_shared_by_two_items_runs_the_first_only) {
    const QKeySequence ctrl_l(Qt::CTRL | Qt::Key_L);
    EXPECT_EQ(action(menu_bar_id::SmartMenuXP2, "mnualignleft")->shortcut(), ctrl_l);
    // The second item shows the key only in its text. Qt runs neither of two enabled actions that
    // share a shortcut, so only one may really hold it.
    EXPECT_TRUE(action(menu_bar_id::SmartMenuXP2, "mnufleft")->text().endsWith(ctrl_l.toString(QKeySequence::NativeText)));

    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_J, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(ran, (std::vector<std::string>{"mnualignleft", "mnusnippet", "mnutable"}));
    EXPECT_TRUE(action(menu_bar_id::SmartMenuXP2, "8mnutableparent")->shortcut().isEmpty());
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(menus_on_screen, a_click_on_an_item_nobody_registered_names_it_and_a_failing_command_warns_on_the_first_bar) {
    commands.add("mnuclose_click", [] { throw std::runtime_error("no document"); });
    commands.add("mnuindent_click", [] { throw std::runtime_error("no document"); });
    // Two answers for three triggers: the failing command on the second bar is expected to ask
    // nothing.
    prompts.answer_message(message_answer::ok).answer_message(message_answer::ok);
    action(menu_bar_id::SmartMenuXP1, "mnuclose")->trigger();
    action(menu_bar_id::SmartMenuXP2, "mnuindent")->trigger();
    action(menu_bar_id::SmartMenuXP1, "mnunew")->trigger();
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[0].text, first_bar_error);
    EXPECT_EQ(prompts.asked()[1].text, "\"New\" is not available yet.");
    EXPECT_EQ(prompts.asked()[1].icon, message_icon::information);
}

}  // namespace
}  // namespace dravik
