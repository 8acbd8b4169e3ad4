// The windows the menus open, and what a keyboard or screen-reader user needs of every control
// in them; shared by the walks over every window.
#pragma once

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QTabBar>
#include <QAction>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/ui/main_window.h"
#include "shell/ui/menu_bar_views.h"
#include "support/event_wait.h"

namespace dravik::testing {

// The menu item and the title of the window it opens.
struct window_case {
    const char* item;
    const char* title;
};

inline constexpr window_case every_window[] = {
    {"mnunew", "New"},
    {"mnuopeninternet", "Please specify the URL of the internet webpage"},
    {"mnuepeditbrowserlist", "Options"},
    {"mnufile_fileinfo", "Document Information"},
    {"mnufind", "Find"},
    {"mnueditreplace", "Replace"},
    {"mnuedit_snippets", "Edit Code Snippets"},
    {"mnupreferences", "Options"},
    {"mnuspecialch", "Insert special character"},
    {"mnu_insert_picture", "Insert Image"},
    {"mnurolloverimage", "Insert Rollover Image"},
    {"mnudepressibleimage", "Insert Depressible Image"},
    {"mnuimageplaceholder", "Insert Image Placeholder"},
    {"mnulink", "Insert Link"},
    {"mnuqcolor", "Choose Color"},
    {"mnulistfrm", "List Wizard"},
    {"mnuflash", "Insert Flash"},
    {"mnuappletjava", "Insert Applet"},
    {"mnuactivecomponent", "Insert Activex Component"},
    {"mnuemail", "Insert email link"},
    {"mnunanchor", "Insert named anchor"},
    {"mnucomment", "Insert Comment"},
    {"mnudhtmlmenu", "Insert DHTML Menu"},
    {"mnudottedline", "Insert Line"},
    {"mnudate", "Insert Date"},
    {"mnu_insert_meta", "Insert Meta Data"},
    {"mnufonteditlist", "Edit Menu Fonts"},
    {"mnutable", "Insert Table"},
    {"mnuimpdata", "Import Tabular Data"},
    {"mnuform", "Insert Form"},
    {"mnuformtextfield", "Insert Form Element"},
    {"mnuformpassword", "Insert Form Element"},
    {"mnuformcheckbox", "Insert Form Element"},
    {"mnuformradio", "Insert Form Element"},
    {"mnuformsubmit", "Insert Form Element"},
    {"mnuformreset", "Insert Form Element"},
    {"mnuformfile", "Insert Form Element"},
    {"mnuformhidden", "Insert Form Element"},
    {"mnuformimage", "Insert Form Element"},
    {"mnuformbutton", "Insert Form Element"},
    {"mnuformtextarea", "Insert Form Element"},
    {"mnuformselect", "Insert Option List"},
    {"mnufrwiz", "Frame Wizard"},
    {"mnu_insert_css", "Insert CSS"},
    {"mnupageprop", "Page Properties"},
    {"mnucleanup", "Clean Up"},
    {"mnuthumbnails", "Create Webpage with Thumbnails"},
    {"mnuareaweave", "Select Halvern Software Areaweave installation directory"},
    {"mnuftpclient", "Connect to Server"},
    {"mnudropdownmenu", "Insert Dropdown Menu"},
    {"mnumona", "About"},
};

inline bool walks(std::string_view command) {
    for (const window_case& c : every_window)
        if (command == std::string(c.item) + "_click") return true;
    return false;
}

// A window that is shown and was not there before.
inline QWidget* new_window(const QSet<QWidget*>& before) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (before.contains(top) || !top->isVisible()) continue;
        const Qt::WindowType type = top->windowType();
        if (type == Qt::Dialog || type == Qt::Tool || type == Qt::Window) return top;
    }
    return nullptr;
}

inline QString spoken_name(QWidget& control) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&control);
    if (!reader) return {};
    // A combo box's name on Linux is what it holds: a screen reader names it by the caption that
    // labels it.
    if (reader->role() == QAccessible::ComboBox) {
        for (const auto& [label, relation] : reader->relations(QAccessible::Label))
            if (const QString caption = label->text(QAccessible::Name).trimmed(); !caption.isEmpty()) return caption;
        return {};
    }
    return reader->text(QAccessible::Name).trimmed();
}

// A part of a compound control (a combo box's or a spin box's own field) is read as the control.
inline bool is_part_of_a_control(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    return qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent);
}

// What a control holds, which a screen reader reads as its value.
inline QString spoken_value(QWidget& control) {
    if (auto* line = qobject_cast<QLineEdit*>(&control)) return line->text().trimmed();
    if (auto* box = qobject_cast<QComboBox*>(&control)) return box->currentText().trimmed();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(&control)) return spin->text().trimmed();
    if (auto* text = qobject_cast<QPlainTextEdit*>(&control)) return text->toPlainText().trimmed();
    return {};
}

inline QString described(const QWidget& control) {
    return QStringLiteral("%1 (%2)").arg(control.objectName(), control.metaObject()->className());
}

// The controls of `window` the keyboard reaches now.
inline QList<QWidget*> reached_controls(QWidget& window) {
    QList<QWidget*> reached;
    for (QWidget* control : window.findChildren<QWidget*>())
        if (control->window() == &window && control->focusPolicy() != Qt::NoFocus && control->isVisible() &&
            !is_part_of_a_control(*control) && !control->focusProxy())
            reached << control;
    return reached;
}

// The controls of `window` the keyboard reaches now that a screen reader cannot tell apart: no
// name, a name another of them has, a name that is only what the control holds, or a name told
// from another's only by a number.
inline QStringList badly_named_controls(QWidget& window) {
    QStringList faults;
    QHash<QString, QStringList> by_name;
    for (QWidget* control : reached_controls(window)) {
        const QString name = spoken_name(*control);
        if (name.isEmpty()) {
            faults << QStringLiteral("no name: ") + described(*control);
            continue;
        }
        // A tab bar is read as its chosen page tab, whose caption it takes as its name; each of its
        // tabs is read by its own.
        if (auto* tabs = qobject_cast<QTabBar*>(control)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                const QString tab_name = tabs->accessibleTabName(tab).isEmpty() ? QString(tabs->tabText(tab)).remove(QLatin1Char('&')).trimmed()
                                                                                : tabs->accessibleTabName(tab);
                if (tabs->isTabVisible(tab) && tab_name.isEmpty())
                    faults << QStringLiteral("no name: tab %1 of %2").arg(tab).arg(described(*control));
            }
        } else {
            by_name[name] << described(*control);
        }
        // A number after a name tells a screen reader nothing of which control it is.
        static const QRegularExpression numbered(QStringLiteral(" [0-9]+$"));
        if (numbered.match(name).hasMatch()) faults << QStringLiteral("numbered \"%1\": %2").arg(name, described(*control));
        const QString value = spoken_value(*control);
        if (!value.isEmpty() && value == name && !qobject_cast<QAbstractButton*>(control))
            faults << QStringLiteral("named by its value \"%1\": %2").arg(name, described(*control));
    }
    for (auto it = by_name.cbegin(); it != by_name.cend(); ++it)
        if (it.value().size() > 1)
            faults << QStringLiteral("\"%1\" names %2").arg(it.key(), it.value().join(QStringLiteral(" and ")));
    return faults;
}


// Chooses the item `key` wherever it is on the main menu row, as a click on it would.
inline bool choose_menu_item(main_window& window, const std::string& key) {
    for (menu_bar_id bar : {menu_bar_id::SmartMenuXP1, menu_bar_id::SmartMenuXP2, menu_bar_id::SmartMenuXP3}) {
        const int position = window.bars()[bar].find(key);
        if (position < 0) continue;
        window.menu_views().view(bar).action_at(position)->trigger();
        return true;
    }
    return false;
}

// Opens the window of `c` from its menu item (chosen by `choose`), runs `check` on it once it is up,
// and presses Escape where its keyboard is; it then expects the window to have the case's title and
// to close.
inline void walk_window(main_window& window, const window_case& c, const std::function<void(QWidget&)>& check,
                        const std::function<bool(main_window&, const std::string&)>& choose = choose_menu_item) {
    QSet<QWidget*> before;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible()) before.insert(top);
    QPointer<QWidget> shown;
    QString title;
    bool escaped = false;
    // A modal window holds the menu command until it closes: the checks run from the event loop.
    auto poll = std::make_shared<std::function<void()>>();
    QElapsedTimer clock;
    clock.start();
    *poll = [&, poll] {
        QWidget* found = new_window(before);
        if (!found) {
            if (clock.elapsed() < hang_limit.count()) QTimer::singleShot(20, *poll);
            return;
        }
        shown = found;
        title = found->windowTitle();
        // Labels are paired with their fields once the window has been shown (a window whose preview
        // loads as it shows is visible before that) and laid out.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(found, hang_limit_ms)) << c.item;
        QApplication::processEvents();
        check(*found);
        // The key goes where the window's focus is, as the user's key does.
        if (shown) {
            QWidget* focused = shown->focusWidget();
            QTest::keyClick(focused ? focused : shown.data(), Qt::Key_Escape);
        }
        escaped = true;
    };
    QTimer::singleShot(0, *poll);
    ASSERT_TRUE(choose(window, c.item)) << c.item << " is on no menu";
    ASSERT_TRUE(wait_until([&] { return escaped; })) << c.item << " opened no window";
    EXPECT_EQ(title.toStdString(), c.title) << c.item;
    EXPECT_TRUE(wait_until([&] { return !shown || !shown->isVisible(); }))
        << c.item << ": Escape left " << title.toStdString() << " open";
    if (shown && shown->isVisible()) shown->close();
    *poll = nullptr;
}

}  // namespace dravik::testing
