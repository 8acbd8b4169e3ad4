// Every window a menu item or a toolbar button opens, walked as a keyboard and screen-reader user
// meets it: every control the keyboard reaches says what it is, Enter presses its OK, the main
// window's keys stay inert under it, and Escape closes it as its Cancel would, leaving the page
// as it was.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "commands/ui/dialog_commands.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "shared/ui/dialog_frame_rules.h"
#include "shell/toolbar_buttons.h"
#include "shell/toolbar_commands.h"
#include "shell/ui/insert_toolbar.h"
#include "shell/ui/main_surface.h"
#include "support/every_tab_page.h"
#include "support/event_wait.h"
#include "app/every_window_cases.h"

#include <functional>
#include <memory>
#include <vector>

namespace dravik {
namespace {

using testing::every_window;
using testing::window_case;
using testing::walks;
using testing::new_window;
using testing::spoken_name;
using testing::is_part_of_a_control;
using testing::badly_named_controls;
using testing::choose_menu_item;

// The window's OK: its button named "cmdok" or captioned "OK".
QPushButton* ok_button(QWidget& window) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->window() != &window || !button->isVisible()) continue;
        if (button->objectName() == QLatin1String("cmdok") || button->text().remove(u'&').trimmed() == QLatin1String("OK"))
            return button;
    }
    return nullptr;
}

// Where a user types a line and then presses Enter: the window's first single-line field that
// does not take Enter for itself (a folder to list), else none.
QLineEdit* where_enter_is_typed(QWidget& window) {
    for (QLineEdit* field : window.findChildren<QLineEdit*>())
        if (field->window() == &window && field->isVisible() && field->isEnabled() && !field->isReadOnly() &&
            !is_part_of_a_control(*field) && !keeps_enter(*field))
            return field;
    return nullptr;
}

// Whether Enter at `typed` presses `ok`. OK's own work is held back (its signals blocked, so it
// inserts nothing and closes nothing): a press shows only as the check state a click toggles.
bool enter_presses(QPushButton& ok, QWidget& typed) {
    const bool was_blocked = ok.blockSignals(true);
    ok.setCheckable(true);
    ok.setChecked(false);
    typed.setFocus();
    QTest::keyClick(&typed, Qt::Key_Return);
    const bool pressed = ok.isChecked();
    ok.setChecked(false);
    ok.setCheckable(false);
    ok.blockSignals(was_blocked);
    return pressed;
}

struct every_window_by_keyboard : testing::main_window_fixture {
    code_editor& editor() { return window.documents_area().editor(); }
    std::size_t documents() { return window.documents_area().documents().code_window_col().size(); }

    // The checks made in each window while it is open.
    void check_open_window(const window_case& c, QWidget& shown) {
        EXPECT_EQ(testing::faults_on_every_tab_page(shown, badly_named_controls).join(QStringLiteral(", ")).toStdString(), "")
            << c.item << " (" << c.title << "): controls a screen reader cannot tell apart";
        QPushButton* ok = ok_button(shown);
        QLineEdit* typed = where_enter_is_typed(shown);
        if (ok && typed) {
            EXPECT_TRUE(enter_presses(*ok, *typed))
                << c.item << ": Enter in " << typed->objectName().toStdString() << " does not press OK";
        }
        if (ok && qobject_cast<QDialog*>(&shown)) {
            EXPECT_TRUE(ok->isDefault()) << c.item << ": OK is not the default button";
        }
        // A modeless tool window (document information) passes the main window's keys on, as a
        // palette does; under a modal window they stay inert.
        if (shown.windowModality() == Qt::NonModal && !qobject_cast<QDialog*>(&shown)) return;
        // The main window's keys (a new page, the tag tree) typed in the window; under a modal window
        // typed at the main window too, as a desktop without a window manager delivers them. A
        // window one of them opens would hold this test: it is closed at once and counted.
        const std::size_t pages = documents();
        QWidget* main_focus = window.focusWidget();
        const bool modal = shown.windowModality() != Qt::NonModal;
        int stray = 0;
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [&] {
            QWidget* over = QApplication::activeModalWidget();
            if (!over || over == &shown) return;
            ++stray;
            over->close();
        });
        guard.start(20);
        // The user's keys go to the window they work in.
        QApplication::setActiveWindow(&shown);
        std::vector<QWindow*> targets{shown.windowHandle()};
        if (modal) targets.push_back(window.windowHandle());
        for (QWindow* target : targets) {
            QTest::keyClick(target, Qt::Key_N, Qt::ControlModifier);
            QTest::keyClick(target, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        }
        guard.stop();
        EXPECT_EQ(stray, 0) << c.item << ": a main window key opened a window over it";
        EXPECT_EQ(documents(), pages) << c.item << ": File > New ran under the window";
        EXPECT_EQ(window.focusWidget(), main_focus) << c.item << ": the tag tree took the focus under the window";
        EXPECT_TRUE(shown.isVisible()) << c.item << ": a main window key closed it";
    }
};

TEST_F(every_window_by_keyboard, every_window_names_its_controls_takes_enter_as_ok_holds_the_main_window_and_closes_on_escape) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    editor().set_text("<p>keep & \"this\"</p>");
    // The drop-down menu builder works only on a saved page.
    prompts.answer_save(folder.file("page with blanks & \"quotes\".html"));
    window.commands().run("mnusaveas_click");
    const std::size_t asked_before = prompts.asked().size();
    for (const window_case& c : every_window) {
        editor().set_selection({3, 4});
        const std::string page(editor().text());
        testing::walk_window(window, c, [&](QWidget& shown) { check_open_window(c, shown); });
        EXPECT_EQ(std::string(editor().text()), page) << c.item;
        EXPECT_EQ(documents(), 1u) << c.item;
    }
    EXPECT_EQ(prompts.asked().size(), asked_before) << "nothing asked: " << prompts.asked().back().text;
}

TEST_F(every_window_by_keyboard, the_main_windows_own_controls_are_told_apart) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    editor().set_text("<html><head><title>A title</title></head><body></body></html>");
    QApplication::processEvents();
    EXPECT_EQ(badly_named_controls(window).join(QStringLiteral(", ")).toStdString(), "");
    const document_tabs& tabs = window.documents_area().documents().tabs();
    const std::string page = tabs.caption(tabs.selected());
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(spoken_name(editor()).toStdString(), "Code of " + page) << "the editor is named after its page";
}

TEST_F(every_window_by_keyboard, the_walk_takes_every_window_a_menu_item_or_toolbar_button_opens) {
    const auto on_a_menu = [this](std::string_view command) {
        const std::string key(command.substr(0, command.size() - std::string_view("_click").size()));
        for (menu_bar_id bar : {menu_bar_id::SmartMenuXP1, menu_bar_id::SmartMenuXP2, menu_bar_id::SmartMenuXP3})
            if (window.bars()[bar].find(key) >= 0) return true;
        return false;
    };
    const auto opens_a_window = [](std::string_view command) {
        for (const dialog_command& row : dialog_command_table())
            if (row.name == command) return true;
        return false;
    };
    int toolbar_windows = 0;
    for (int b = 0; b <= toolbar_highest_index; ++b) {
        QToolButton* button = window.surface().toolbar().button(b);
        if (!button) continue;
        const std::string_view command = toolbar_command_for(button->toolTip().toStdString());
        if (command.empty() || !opens_a_window(command)) continue;
        ++toolbar_windows;
        EXPECT_TRUE(walks(command)) << "the toolbar's " << button->toolTip().toStdString() << " opens a window the walk leaves out";
    }
    EXPECT_GT(toolbar_windows, 0);
    for (const dialog_command& row : dialog_command_table())
        if (on_a_menu(row.name)) {
            EXPECT_TRUE(walks(row.name)) << row.name << " opens a window the walk leaves out";
        }
}

}  // namespace
}  // namespace dravik
