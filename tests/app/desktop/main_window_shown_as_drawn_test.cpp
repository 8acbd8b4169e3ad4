// What the X server shows of the main window is what its widgets drew, in each view, after each
// change of view and after each window and menu closed over it: the browser view coming and going
// may leave on the screen nothing that the window drew before, or that a closed window drew.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>

#include "app/desktop/menu_way.h"
#include "app/desktop/shown_on_screen.h"
#include "app/every_window_cases.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "platform/ui/web_view.h"
#include "support/desktop_session.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

struct main_window_shown_as_drawn : testing::main_window_fixture {
    void SetUp() override {
        if (!testing::desktop_unavailable().empty())
            GTEST_SKIP() << "no display with a window manager: " << testing::desktop_unavailable();
        window.show_after_start_up();
        ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(window); }));
        // A blinking caret would make the screen and a drawing of the window differ by moments.
        window.documents_area().editor().SendScintilla(QsciScintillaBase::SCI_SETCARETPERIOD, 0);
    }

    std::string shown_as_drawn() { return testing::shown_as_drawn(window, window.hidden_browser()); }

    // The keys of the menu item `key`, which must have them.
    QStringList keys_of(const std::string& key) {
        QAction* item = testing::menu_item(window, key);
        const std::optional<QStringList> keys = item ? testing::keys_to(*item) : std::nullopt;
        EXPECT_TRUE(keys) << key << " cannot be chosen by its letters";
        return keys.value_or(QStringList());
    }

    // Presses `keys` in the editor on the X server, as the user does, and waits for `landed`.
    void type_into_editor(std::initializer_list<const char*> keys, const std::string& landed) {
        code_editor& editor = window.documents_area().editor();
        ASSERT_TRUE(testing::click_at(editor.mapToGlobal(editor.rect().center())));
        for (const char* key : keys) ASSERT_TRUE(testing::press_keys(key));
        ASSERT_TRUE(testing::wait_until([&] { return editor.text().find(landed) != std::string_view::npos; }));
    }
};

TEST_F(main_window_shown_as_drawn, in_each_view_and_after_each_change_of_view) {
    window.documents_area().editor().set_text("<p>shown</p>");
    EXPECT_EQ(shown_as_drawn(), "") << "code view at the start";

    // Typed with the preview put away, the editor, its line numbers and the caret's place change
    // on a plainly flushed window; a view that brings the browser back must not show them as
    // they were.
    const char* const digits[] = {"1", "2", "3", "4"};
    int round = 0;
    for (const char* view : {"mnuviewboth_click", "mnuviewpreview_click", "mnuviewdesign_click", "mnuviewboth_click"}) {
        window.commands().run(view);
        ASSERT_TRUE(testing::wait_until([&] { return window.hidden_browser().isVisible(); })) << view;
        EXPECT_EQ(shown_as_drawn(), "") << view;

        window.commands().run("mnuviewcode_click");
        const char* digit = digits[round++];
        type_into_editor({"ctrl+End", "Return", digit, digit}, std::string("\n") + digit + digit);
        EXPECT_EQ(shown_as_drawn(), "") << "code view after typing, back from " << view;

        // What a closed menu uncovered is drawn again.
        ASSERT_TRUE(testing::press_keys("alt+f"));
        ASSERT_TRUE(testing::wait_until([] { return QApplication::activePopupWidget() != nullptr; }));
        ASSERT_TRUE(testing::press_keys("Escape"));
        ASSERT_TRUE(testing::wait_until([] { return QApplication::activePopupWidget() == nullptr; }));
        EXPECT_EQ(shown_as_drawn(), "") << "code view after the File menu closed, back from " << view;
    }

    window.commands().run("mnuviewboth_click");
    type_into_editor({"ctrl+End", "Return", "5", "5"}, "\n55");
    EXPECT_EQ(shown_as_drawn(), "") << "code and preview after typing";
}

// The windows and menus of a user's day, each opened by its keys and closed by Escape over the
// editor, in each view: every widget under them is drawn again at once.
TEST_F(main_window_shown_as_drawn, after_windows_and_menus_closed_over_it_in_each_view) {
    window.documents_area().editor().set_text("<p>shown</p>");
    const char* const windows[] = {"mnutable", "mnuimpdata", "mnufrwiz", "mnu_insert_css", "mnurolloverimage", "mnuthumbnails", "mnumona"};
    // A menu's title or, for a submenu, the item that opens it.
    const char* const menus[] = {"Table", "Frames", "CSS", "Tools", "Help"};
    for (const char* view : {"mnuviewcode_click", "mnuviewpreview_click", "mnuviewboth_click"}) {
        window.commands().run(view);
        ASSERT_TRUE(testing::wait_until([&] {
            return window.hidden_browser().isVisible() == (std::string(view) != "mnuviewcode_click");
        })) << view;
        for (const char* item : windows) {
            testing::press_until_a_window_opens(keys_of(item), [](QWidget&) { EXPECT_TRUE(testing::press_keys("Escape")); });
            ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(window); })) << item << " in " << view;
            EXPECT_EQ(shown_as_drawn(), "") << item << " closed in " << view;
        }
        QMenuBar& row = *window.menuBar();
        QList<QStringList> menu_keys;
        for (QAction* title : row.actions()) {
            const QString caption = title->text().remove(QLatin1Char('&')).trimmed();
            if (caption == QLatin1String("Insert")) {
                // Insert and its Image submenu over it.
                for (QAction* entry : QMenu::menuInAction(title)->actions())
                    if (entry->menu() && entry->text().remove(QLatin1Char('&')) == QLatin1String("Image"))
                        menu_keys << testing::keys_to(*entry).value_or(QStringList());
            } else if (std::find(std::begin(menus), std::end(menus), caption.toStdString()) != std::end(menus)) {
                menu_keys << testing::keys_to(*title).value_or(QStringList());
            }
        }
        QStringList found;
        for (const QStringList& keys : menu_keys) found << keys.join(QLatin1Char(' '));
        ASSERT_EQ(menu_keys.size(), 6) << "a menu is missing or has no letters: " << found.join(QStringLiteral(", ")).toStdString();
        for (const QStringList& keys : menu_keys) {
            ASSERT_FALSE(keys.isEmpty());
            for (const QString& key : keys) ASSERT_TRUE(testing::press_keys(key.toStdString()));
            EXPECT_TRUE(testing::wait_until([] { return QApplication::activePopupWidget() != nullptr; }))
                << keys.join(QLatin1Char(' ')).toStdString() << " opened no menu in " << view;
            testing::escape_the_menus();
            EXPECT_EQ(shown_as_drawn(), "") << keys.join(QLatin1Char(' ')).toStdString() << " closed in " << view;
        }
    }
}

}  // namespace
}  // namespace dravik
