/*
 * Checks how menu models become Qt actions, and how clicks and shortcuts come back as item ids.
 * The fixture puts two models into one row over a single window's menu bar; tests then change a
 * model and read the resulting actions, with no rebuild step between. Clicks are watched through
 * each bar's signal, whose id the model turns back into a key. The shortcut test depends on state
 * that spans both bars, since one key combination may be held by a single action in the window.
 */
#include "platform/ui/menu_bar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "platform/virtual_keys.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

menu_item item(const char* parent, const char* key, const char* caption, menu_item_kind kind = menu_item_kind::plain) {
    return {.parent_key = parent, .key = key, .kind = kind, .caption = caption};
}

// Separators come out as "-", so one list comparison checks order, grouping and marked letters
// together.
QStringList captions(const QList<QAction*>& actions) {
    QStringList texts;
    for (QAction* action : actions) texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Two bars side by side in one window's menu bar.
struct two_bars : ::testing::Test {
    QMainWindow window;
    menu_bar_model first{"first"};
    menu_bar_model second{"second"};
    std::vector<std::string> icon_requests;
    // Declared after the window, the models and the request list, so it is built last and
    // destroyed first, while what it refers to still exists. The second function answers whether a
    // key leads to a command: "left" does, "8align" does not.
    menu_row row{*window.menuBar(),
                 [this](const std::string& image) {
                     icon_requests.push_back(image);
                     QPixmap pixmap(16, 16);
                     pixmap.fill(Qt::red);
                     return QIcon(pixmap);
                 },
                 [](const std::string& key) { return !key.starts_with('8'); }};

    void SetUp() override {
        first.add(item("", "8edit", "Edit"));
        first.add(item("8edit", "copy", "Copy && Paste & Go"));
        first.add(item("8edit", "", "", menu_item_kind::separator));
        first.add(item("8edit", "8align", "Align"));
        first.add(item("8align", "left", "Left"));
        first.add(item("8edit", "ruler", "Ruler", menu_item_kind::check));
        row.add(first);
        second.add(item("", "8frames", "Frames"));
        second.add(item("8frames", "fleft", "Left"));
        row.add(second);
    }
    // The position is looked up by key on each call, so tests need not know where an item stands
    // in its model.
    QAction* action(int bar, const std::string& key) {
        menu_bar& view = row.bar(bar);
        return view.action_at(view.model().position_of(key));
    }
    // Qt delivers a window's shortcuts only while it is active, so this must come before simulated
    // keys. A failed wait ends this helper, not the test that called it.
    void show_active() {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, dravik::testing::hang_limit_ms));
    }
};

TEST_F(two_bars, items_show_under_their_parents_with_raw_captions_and_the_first_free_letter_marked) {
    EXPECT_EQ(captions(window.menuBar()->actions()), (QStringList{"&Edit", "&Frames"}));
    QMenu* edit = action(0, "8edit")->menu();
    ASSERT_NE(edit, nullptr);
    // Each ampersand of the caption is doubled so that Qt draws it literally: "&&" becomes "&&&&"
    // and "&" becomes "&&". The single one in front marks the letter C.
    EXPECT_EQ(captions(edit->actions()), (QStringList{"&Copy &&&& Paste && Go", "-", "&Align", "&Ruler"}));
    ASSERT_NE(action(0, "8align")->menu(), nullptr);
    EXPECT_EQ(captions(action(0, "8align")->menu()->actions()), QStringList{"&Left"});
    EXPECT_EQ(action(0, "left")->menu(), nullptr);

    // A top-level menu added later to the first bar still stands before the second bar's.
    first.add(item("", "8view", "View"));
    first.add({.parent_key = "8view", .key = "code", .caption = "Code", .image = "Code"});
    EXPECT_EQ(captions(window.menuBar()->actions()), (QStringList{"&Edit", "&View", "&Frames"}));
    EXPECT_FALSE(action(0, "code")->icon().isNull());
    // One request in all: items without an image ask for no icon.
    EXPECT_EQ(icon_requests, std::vector<std::string>{"Code"});
}

TEST_F(two_bars, changes_of_the_model_show_at_once) {
    first.set_caption("copy", "Cut");
    first.set_visible("left", false);
    first.set_enabled("8edit", false);
    first.set_checked("ruler", true);
    EXPECT_EQ(action(0, "copy")->text(), "&Cut");
    // An item whose new caption takes a later item's letter: the later one moves on to its next.
    first.set_caption("copy", "Add");
    EXPECT_EQ(action(0, "copy")->text(), "&Add");
    // "Add" now holds A, so "Align" moves on to l, while "Ruler" keeps R.
    EXPECT_EQ(action(0, "8align")->text(), "A&lign");
    EXPECT_FALSE(action(0, "left")->isVisible());
    EXPECT_FALSE(action(0, "8edit")->isEnabled());
    EXPECT_TRUE(action(0, "ruler")->isChecked());
}

TEST_F(two_bars, a_click_gives_the_id_and_leaves_check_marks_to_the_commands) {
    QSignalSpy clicks(&row.bar(0), &menu_bar::clicked);
    // Qt flips a checkable action by itself when it is triggered, so the mark has to be put back
    // for both the action and the model to read unchecked.
    action(0, "ruler")->trigger();
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(first.key_of_id(clicks.front().front().toInt()), "ruler");
    EXPECT_FALSE(action(0, "ruler")->isChecked());
    EXPECT_FALSE(first.at(first.position_of("ruler")).checked);
}

TEST_F(two_bars, a_shared_key_goes_to_the_first_item_that_leads_to_a_command_and_all_show_it) {
    // The second bar gets the key first, which shows that the order of the bars decides, not the
    // order of setting. "8align" stands before "left" but is passed over as it leads to no
    // command.
    for (auto [bar, key] : {std::pair{&second, "fleft"}, std::pair{&first, "left"}, std::pair{&first, "8align"}}) {
        bar->set_key_code(key, 76);
        bar->set_key_mask(key, shortcut_ctrl);
    }
    const QKeySequence ctrl_l(Qt::CTRL | Qt::Key_L);
    EXPECT_EQ(action(0, "left")->shortcut(), ctrl_l);
    EXPECT_TRUE(action(1, "fleft")->shortcut().isEmpty());
    // Without the real shortcut, the item shows the key as text after a tab; "left" needs no such
    // text because Qt shows the shortcut an action holds.
    EXPECT_EQ(action(1, "fleft")->text(), "&Left\t" + ctrl_l.toString(QKeySequence::NativeText));
    EXPECT_EQ(action(0, "left")->text(), "&Left");
    EXPECT_TRUE(action(0, "8align")->shortcut().isEmpty());
    EXPECT_EQ(action(0, "8align")->text(), "&Align");

    show_active();
    QSignalSpy first_clicks(&row.bar(0), &menu_bar::clicked);
    QSignalSpy second_clicks(&row.bar(1), &menu_bar::clicked);
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    ASSERT_EQ(first_clicks.count(), 1);
    EXPECT_EQ(first.key_of_id(first_clicks.front().front().toInt()), "left");
    EXPECT_EQ(second_clicks.count(), 0);

    // Hidden, the first item gives the key up to the next.
    first.set_visible("left", false);
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(first_clicks.count(), 1);
    ASSERT_EQ(second_clicks.count(), 1);
    EXPECT_EQ(second.key_of_id(second_clicks.front().front().toInt()), "fleft");
    // Now holding the real shortcut, the item drops the key text, which would otherwise repeat it.
    EXPECT_EQ(action(1, "fleft")->text(), "&Left");

    // Taken away from one item, the key stays with the other.
    second.set_key_code("fleft", 0);
    // Code 0 clears the key, so "left" is the only command still asking for it once visible again.
    first.set_visible("left", true);
    EXPECT_EQ(action(0, "left")->shortcut(), ctrl_l);
    EXPECT_EQ(action(1, "fleft")->text(), "&Left");
}

}  // namespace
}  // namespace dravik
