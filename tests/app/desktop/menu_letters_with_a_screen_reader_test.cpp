// The menu row's letters with a screen reader on, under a real window manager: with clients
// listening for focus events on the accessibility bus, the accessibility bridge holds every key
// back until the bus answers and sends it again late. Every menu opened by Alt and its letter stays
// open and takes the letter of one of its items, whichever key is let go first, at a user's pace
// and as fast as the keys come, with no, one and two listeners; no key meant for a menu reaches the
// page. Alt by itself still takes the row and gives it back.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop/menu_way.h"
#include "app/every_window_cases.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "support/accessibility_bus.h"
#include "support/desktop_session.h"
#include "support/event_wait.h"
#include "support/focus_listener.h"

namespace dravik {
namespace {

// How the keys of Alt, the menu's letter and the item's letter come.
struct key_pace {
    const char* name;
    bool alt_let_go_first;
    const char* pause;  // between two keys, in seconds; none as fast as they come
};

constexpr key_pace paces[] = {
    {"fast, Alt let go first", true, nullptr},
    {"fast, the letter let go first", false, nullptr},
    {"a user's pace, Alt let go first", true, "0.08"},
    {"a user's pace, the letter let go first", false, "0.08"},
};

// The xdotool commands that press Alt with `menu`, let both go in the pace's order, and press `item`.
std::vector<std::string> keys_of(const key_pace& pace, const std::string& menu, const std::string& item) {
    std::vector<std::string> commands;
    const auto add = [&](std::initializer_list<const char*> step) {
        if (!commands.empty() && pace.pause) commands.insert(commands.end(), {"sleep", pace.pause});
        commands.insert(commands.end(), step.begin(), step.end());
    };
    add({"keydown", "alt"});
    add({"keydown", menu.c_str()});
    if (pace.alt_let_go_first) {
        add({"keyup", "alt"});
        add({"keyup", menu.c_str()});
    } else {
        add({"keyup", menu.c_str()});
        add({"keyup", "alt"});
    }
    add({"key", item.c_str()});
    return commands;
}

// A menu of the row and the item of it to choose: one that opens a submenu, or else a window, or
// else one that edits the page (the user's own tags).
struct menu_case {
    QString title;
    std::string menu_letter;
    std::string item_letter;
    QMenu* submenu = nullptr;
    bool opens_a_window = false;
    std::string edited_page;  // what the item makes of the page, for an item that edits it
};

class menu_letters_with_a_screen_reader : public testing::main_window_fixture {
protected:
    // Before the first widget: the bridge looks for the buses once, when it is first asked for.
    static void SetUpTestSuite() {
        if (testing::desktop_unavailable().empty()) bus = new testing::accessibility_bus;
    }
    static void TearDownTestSuite() {
        delete bus;
        bus = nullptr;
    }

    void SetUp() override {
        if (!testing::desktop_unavailable().empty())
            GTEST_SKIP() << "no display with a window manager: " << testing::desktop_unavailable();
        if (!bus->unavailable().empty()) GTEST_SKIP() << "no accessibility bus: " << bus->unavailable();
        ASSERT_TRUE(testing::wait_until([] { return QAccessible::isActive(); })) << "the accessibility bridge did not turn on";
        window.show_after_start_up();
        ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(window) && editor().hasFocus(); }));
        editor().set_text(page);
    }

    code_editor& editor() { return window.documents_area().editor(); }

    // A listener more, once the program's bridge sends it focus events: from then on the bridge
    // holds the keys back for it too.
    std::unique_ptr<testing::focus_listener> listen() {
        auto listener = std::make_unique<testing::focus_listener>();
        EXPECT_EQ(listener->unavailable(), "");
        if (!listener->unavailable().empty()) return nullptr;
        auto* title = window.findChild<QWidget*>(QStringLiteral("txt_pagetitle"));
        EXPECT_TRUE(title);
        if (!title) return nullptr;
        const bool heard = testing::wait_until([&] {
            (title->hasFocus() ? static_cast<QWidget*>(&editor()) : title)->setFocus();
            return !listener->heard().isEmpty();
        });
        EXPECT_TRUE(heard) << "the listener never heard the program";
        editor().setFocus();
        return listener;
    }

    // Every menu of the row with items, each with the item it is tried with.
    std::vector<menu_case> menus() {
        std::vector<menu_case> cases;
        for (QAction* title : window.menuBar()->actions()) {
            QMenu* menu = QMenu::menuInAction(title);
            if (!title->isVisible() || !menu || menu->actions().isEmpty()) continue;
            menu_case c{title->text().remove(QLatin1Char('&')).trimmed(), testing::letter_of(*title).value_or(""), "", nullptr};
            std::vector<QAction*> items;
            for (QAction* item : menu->actions())
                if (item->isVisible() && item->isEnabled() && testing::letter_of(*item)) items.push_back(item);
            const auto choose_item = [&](QAction* item) { c.item_letter = *testing::letter_of(*item); };
            for (QAction* item : items)
                if (!c.submenu && QMenu::menuInAction(item)) {
                    c.submenu = QMenu::menuInAction(item);
                    choose_item(item);
                }
            for (const testing::window_case& opens : testing::every_window) {
                QAction* item = testing::menu_item(window, opens.item);
                if (c.submenu || c.opens_a_window || std::find(items.begin(), items.end(), item) == items.end()) continue;
                c.opens_a_window = true;
                choose_item(item);
            }
            if (!c.submenu && !c.opens_a_window && !items.empty()) {
                // What the item makes of the page from the caret where the rounds leave it.
                choose_item(items.front());
                items.front()->trigger();
                c.edited_page = editor().text();
                editor().set_text(page);
            }
            EXPECT_FALSE(c.menu_letter.empty() || c.item_letter.empty()) << c.title.toStdString() << " has no letter or no item to try";
            EXPECT_NE(c.edited_page, page) << c.title.toStdString() << ": its item did nothing to the page";
            cases.push_back(c);
        }
        return cases;
    }

    // Opens the menu of `c` and chooses its item by their letters, at `pace`; then leaves the menus
    // or the window the item opened by Escape.
    void choose(const menu_case& c, const key_pace& pace) {
        SCOPED_TRACE(c.title.toStdString() + ", " + pace.name);
        // A round that failed leaves the page as it made it: the next starts from the page.
        if (editor().text() != page) editor().set_text(page);
        const std::vector<std::string> keys = keys_of(pace, c.menu_letter, c.item_letter);
        if (c.opens_a_window) {
            testing::press_until_a_window_opens([&] { ASSERT_TRUE(testing::press_in_turn(keys)); },
                                                [](QWidget&) { EXPECT_TRUE(testing::press_keys("Escape")); });
        } else if (c.submenu) {
            ASSERT_TRUE(testing::press_in_turn(keys));
            ASSERT_TRUE(testing::wait_until([&] { return c.submenu->isVisible() || editor().text() != page; }));
            EXPECT_TRUE(c.submenu->isVisible()) << "the menu closed before its item's letter";
            testing::escape_the_menus();
        } else {
            ASSERT_TRUE(testing::press_in_turn(keys));
            ASSERT_TRUE(testing::wait_until([&] { return editor().text() != page; }));
            ASSERT_EQ(editor().text(), c.edited_page) << "the item's letter did not reach the menu";
            editor().set_text(page);
        }
        ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(window) && !testing::in_the_menus(); }));
        ASSERT_EQ(editor().text(), page) << "a key meant for the menu reached the page";
    }

    const std::string page = "<!DOCTYPE html>\n<html><head><title>t</title></head><body><p>x</p></body></html>\n";
    static inline testing::accessibility_bus* bus = nullptr;
};

TEST_F(menu_letters_with_a_screen_reader, every_menu_stays_open_and_takes_its_items_letter) {
    const std::vector<menu_case> cases = menus();
    ASSERT_FALSE(cases.empty());
    const auto every_menu = [&](int rounds) {
        for (const menu_case& c : cases)
            for (int round = 0; round < rounds; ++round) {
                choose(c, paces[round % std::size(paces)]);
                if (HasFatalFailure()) return;
            }
    };
    {
        SCOPED_TRACE("no listener");
        every_menu(std::size(paces));
    }
    std::unique_ptr<testing::focus_listener> first = listen();
    ASSERT_TRUE(first);
    {
        SCOPED_TRACE("one listener");
        every_menu(20);
    }
    // The listener heard the menus the keys opened, as a screen reader does.
    EXPECT_TRUE(first->heard().contains(QStringLiteral("menu item '%1'").arg(cases.front().title)))
        << first->heard().join(QStringLiteral(" | ")).toStdString();
    std::unique_ptr<testing::focus_listener> second = listen();
    ASSERT_TRUE(second);
    {
        SCOPED_TRACE("two listeners");
        every_menu(std::size(paces));
    }
}

TEST_F(menu_letters_with_a_screen_reader, alt_by_itself_takes_the_row_and_gives_it_back) {
    std::unique_ptr<testing::focus_listener> listener = listen();
    ASSERT_TRUE(listener);
    QMenuBar& row = *window.menuBar();
    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(testing::press_keys("alt"));
        ASSERT_TRUE(testing::wait_until([&] { return row.hasFocus() || editor().text() != page; }));
        EXPECT_TRUE(row.hasFocus()) << "Alt did not take the row, round " << round;
        // The arrows go along the row; a second Alt gives the keyboard back to the editor.
        ASSERT_TRUE(testing::press_keys("Right"));
        ASSERT_TRUE(testing::press_keys("alt"));
        ASSERT_TRUE(testing::wait_until([&] { return editor().hasFocus(); })) << "a second Alt kept the row, round " << round;
        ASSERT_EQ(editor().text(), page);
    }
}

}  // namespace
}  // namespace dravik
