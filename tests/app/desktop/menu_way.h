// The way to a menu item of the main window as the user goes it, on the X server of a desktop
// test: the menu row's title and each menu's item down to it, to be clicked or chosen by their
// letters; and the way out of the menus and the window an item opened.
#pragma once

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/every_window_cases.h"
#include "app/ui/main_window.h"
#include "shell/ui/menu_bar_views.h"
#include "support/desktop_session.h"
#include "support/event_wait.h"

namespace dravik::testing {

// The item of a menu or of the menu row on the screen that opens `menu` (the preview's own menu row
// stays hidden).
inline QAction* opening_item(const QMenu& menu) {
    for (QWidget* widget : QApplication::allWidgets())
        if (qobject_cast<QMenu*>(widget) || (qobject_cast<QMenuBar*>(widget) && widget->isVisible()))
            for (QAction* action : widget->actions())
                if (QMenu::menuInAction(action) == &menu) return action;
    return nullptr;
}

// The menu row and the menus down to `item`, each with the item to choose in it; none when `item`
// stands in no menu.
inline QList<std::pair<QWidget*, QAction*>> way_to(QAction& item) {
    QList<std::pair<QWidget*, QAction*>> way;
    for (QAction* at = &item; at;) {
        QWidget* holder = nullptr;
        // A menu of the row may also stand in another menu: the row on the screen comes first.
        for (QObject* object : at->associatedObjects()) {
            if (auto* row = qobject_cast<QMenuBar*>(object); row && row->isVisible()) {
                holder = row;
                break;
            }
            if (auto* menu = qobject_cast<QMenu*>(object); menu && !holder) holder = menu;
        }
        if (!holder) return {};
        way.prepend({holder, at});
        auto* menu = qobject_cast<QMenu*>(holder);
        at = menu ? opening_item(*menu) : nullptr;
    }
    return way;
}

// The item `key` of the main window's menus, wherever it stands.
inline QAction* menu_item(main_window& window, const std::string& key) {
    for (menu_bar_id bar : {menu_bar_id::SmartMenuXP1, menu_bar_id::SmartMenuXP2, menu_bar_id::SmartMenuXP3})
        if (const int position = window.bars()[bar].find(key); position >= 0) return window.menu_views().view(bar).action_at(position);
    return nullptr;
}

// The letter an item is chosen by, as xdotool names its key ("t"); none for an item without one.
inline std::optional<std::string> letter_of(const QAction& item) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(item.text());
    if (mnemonic.isEmpty()) return std::nullopt;
    const QString letter = QKeySequence(mnemonic[0].key()).toString().toLower();
    if (letter.size() != 1) return std::nullopt;
    return letter.toStdString();
}

// The keys that choose `item` from the editor, as xdotool names them: Alt with the menu's letter,
// then each item's letter ({"alt+t", "t"}); none when a step of the way has no letter.
inline std::optional<QStringList> keys_to(QAction& item) {
    QStringList keys;
    for (const auto& [holder, action] : way_to(item)) {
        const std::optional<std::string> letter = letter_of(*action);
        if (!letter) return std::nullopt;
        keys << (qobject_cast<QMenuBar*>(holder) ? QStringLiteral("alt+") : QString()) + QString::fromStdString(*letter);
    }
    if (keys.isEmpty()) return std::nullopt;
    return keys;
}

// Makes `press` press keys on the X server and runs `once_open` from the event loop once a window
// that was not there before holds the keyboard (a modal window holds the key that opened it until
// it closes, and with it `press`).
inline void press_until_a_window_opens(const std::function<void()>& press, const std::function<void(QWidget&)>& once_open) {
    QSet<QWidget*> before;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible()) before.insert(top);
    bool done = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* shown = new_window(before);
        if (done || !shown || !holds_keyboard(*shown)) return;
        done = true;
        once_open(*shown);
    });
    watch.start(20);
    press();
    ASSERT_TRUE(wait_until([&] { return done; })) << "no window opened";
}

// The same for `keys` pressed one after the other, each once the one before has been taken.
inline void press_until_a_window_opens(const QStringList& keys, const std::function<void(QWidget&)>& once_open) {
    SCOPED_TRACE(keys.join(QLatin1Char(' ')).toStdString());
    press_until_a_window_opens([&] {
        for (const QString& key : keys) ASSERT_TRUE(press_keys(key.toStdString())) << key.toStdString();
    }, once_open);
}

// Whether a menu is open or the menu row holds the keyboard.
inline bool in_the_menus() { return QApplication::activePopupWidget() || qobject_cast<QMenuBar*>(QApplication::focusWidget()); }

// Presses Escape until no menu is open and the menu row has let the keyboard go.
inline void escape_the_menus() {
    for (int press = 0; press < 4 && in_the_menus(); ++press) {
        const QWidget* popup = QApplication::activePopupWidget();
        ASSERT_TRUE(press_keys("Escape"));
        ASSERT_TRUE(wait_until([&] { return popup ? QApplication::activePopupWidget() != popup : !in_the_menus(); }));
    }
    EXPECT_FALSE(in_the_menus()) << "Escape left a menu open";
}

}  // namespace dravik::testing
