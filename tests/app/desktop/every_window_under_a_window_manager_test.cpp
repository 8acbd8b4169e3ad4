// Every window the menus open, chosen with the mouse through the X server as the user does, under a
// real window manager (openbox on a display of the test's own): it gets the keyboard without the
// window manager's Alt+Tab, in its first field with the field's text selected, Tab goes round all
// its controls and back, each control has a name of its own, and Escape closes it, leaving nothing
// of it or of its menus on the screen.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include <utility>

#include "app/desktop/menu_way.h"
#include "app/desktop/shown_on_screen.h"
#include "app/desktop/every_window_walk.h"
#include "app/every_window_cases.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "platform/ui/web_view.h"
#include "shell/ui/menu_bar_views.h"
#include "shared/ui/dialog_frame_rules.h"
#include "support/desktop_session.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

// A control a value is typed or chosen in, as opposed to tabs and buttons.
bool is_field(const QWidget* control) {
    return control && !qobject_cast<const QTabBar*>(control) && !qobject_cast<const QAbstractButton*>(control) &&
           !control->isWindow();
}

// The first field of `window` that Tab reaches, or none.
QWidget* first_field(QWidget& window) {
    for (QWidget* at = window.nextInFocusChain(); at && at != &window; at = at->nextInFocusChain())
        if (at->window() == &window && at->isVisible() && at->isEnabled() && (at->focusPolicy() & Qt::TabFocus) &&
            !at->focusProxy() && is_field(at))
            return at;
    return nullptr;
}

// The text a field holds and whether all of it is selected.
bool text_selected(QWidget& field) {
    QLineEdit* line = qobject_cast<QLineEdit*>(&field);
    if (auto* combo = qobject_cast<QComboBox*>(&field)) line = combo->lineEdit();
    if (!line || line->text().isEmpty()) return true;
    return line->selectedText() == line->text();
}

// Clicks the menu row's title and each menu's item down to the item `key`, through the X server.
bool click_menu_item(main_window& window, const std::string& key) {
    QAction* item = testing::menu_item(window, key);
    if (!item) return false;
    const auto way = testing::way_to(*item);
    if (way.isEmpty()) {
        ADD_FAILURE() << key << " stands in no menu on the screen";
        return false;
    }
    for (const auto& [holder, action] : way) {
        // A menu is clicked in once it is on the screen where the program put it.
        if (!testing::wait_until([h = holder] {
                return h->isVisible() && h->window()->windowHandle() && h->window()->windowHandle()->isExposed();
            })) {
            ADD_FAILURE() << key << ": " << testing::described(*holder).toStdString() << " never came up for "
                          << action->text().toStdString();
            return false;
        }
        auto* menu = qobject_cast<QMenu*>(holder);
        const QRect place = menu ? menu->actionGeometry(action) : static_cast<QMenuBar*>(holder)->actionGeometry(action);
        if (place.isEmpty() || !testing::click_at(holder->mapToGlobal(place.center()))) {
            ADD_FAILURE() << key << ": " << action->text().toStdString() << " could not be clicked in "
                          << testing::described(*holder).toStdString() << " at " << place.x() << "," << place.y();
            return false;
        }
    }
    return true;
}

QString described(const QWidget* control) {
    return control ? testing::described(*control) : QStringLiteral("nothing");
}

struct every_window_under_a_window_manager : testing::main_window_fixture {
    void SetUp() override {
        if (!testing::desktop_unavailable().empty())
            GTEST_SKIP() << "no display with a window manager: " << testing::desktop_unavailable();
    }

    // The controls Tab reaches from the focus, in turn, until it comes back (or has gone far
    // past every control there is).
    static QList<QWidget*> tab_round(QWidget& shown) {
        QList<QWidget*> reached;
        QWidget* start = QApplication::focusWidget();
        const int most = 3 * static_cast<int>(shown.findChildren<QWidget*>().size()) + 3;
        for (int press = 0; press < most && shown.isVisible(); ++press) {
            // A box where Tab is typed (code) is left with Ctrl+Tab.
            const QWidget* at = QApplication::focusWidget();
            const bool types_tab = at && keeps_tab(*at);
            QTest::keyClick(shown.windowHandle(), Qt::Key_Tab, types_tab ? Qt::ControlModifier : Qt::NoModifier);
            QWidget* now = QApplication::focusWidget();
            reached << now;
            if (now == start) break;
        }
        return reached;
    }

    void check_open_window(const testing::window_case& c, QWidget& shown) {
        EXPECT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(shown); }))
            << c.item << ": the window manager never gave it the keyboard";
        if (first_field(shown)) {
            // The window's own show step and the frame's choice of field are over once it is active.
            QApplication::processEvents();
            QWidget* focused = QApplication::focusWidget();
            EXPECT_TRUE(is_field(focused) && focused->window() == &shown)
                << c.item << ": the keyboard is in " << described(focused).toStdString() << ", not a field";
            if (focused && is_field(focused)) {
                EXPECT_TRUE(text_selected(*focused)) << c.item << ": the text of " << described(focused).toStdString() << " is not selected";
            }
        }
        QWidget* start = QApplication::focusWidget();
        const QList<QWidget*> reached = tab_round(shown);
        QStringList way;
        for (const QWidget* at : reached) way << described(at);
        EXPECT_TRUE(!reached.isEmpty() && reached.back() == start)
            << c.item << ": Tab never came back to " << described(start).toStdString() << "; it went "
            << way.join(QStringLiteral(" > ")).toStdString();
        // A group of option buttons is one stop, at its chosen button; the arrows go through it.
        const auto one_of_group_reached = [&reached](const QWidget* control) {
            const auto* option = qobject_cast<const QRadioButton*>(control);
            if (!option || !option->autoExclusive()) return false;
            for (const QWidget* at : reached)
                if (qobject_cast<const QRadioButton*>(at) && at->parentWidget() == option->parentWidget()) return true;
            return false;
        };
        QStringList missed;
        for (QWidget* control : testing::reached_controls(shown))
            if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled() && !reached.contains(control) &&
                !one_of_group_reached(control))
                missed << testing::described(*control);
        EXPECT_EQ(missed.join(QStringLiteral(", ")).toStdString(), "")
            << c.item << ": controls Tab never reaches from " << described(start).toStdString() << "; it went "
            << way.join(QStringLiteral(" > ")).toStdString();
        EXPECT_EQ(testing::badly_named_controls(shown).join(QStringLiteral(", ")).toStdString(), "")
            << c.item << ": controls a screen reader cannot tell apart";
    }
};

TEST_F(every_window_under_a_window_manager, every_window_takes_the_keyboard_in_its_first_field_and_tab_goes_round) {
    window.show_after_start_up();
    testing::walk_every_window_over_a_saved_page(
        window, prompts, folder.file("page.html"),
        [&](const testing::window_case& c, QWidget& shown) { check_open_window(c, shown); }, click_menu_item,
        // Nothing of the closed window or of the menus it was chosen in stays on the screen over
        // the main window.
        [&](const testing::window_case& c) {
            EXPECT_EQ(testing::shown_as_drawn(window, window.hidden_browser()), "") << c.item << " closed";
        });
}

}  // namespace
}  // namespace dravik

namespace dravik {
namespace {

// A browser view that joins a window already on the screen leaves the window the window-system
// window it had, and the keyboard the window manager gave it, after a click of the user's in the main
// window: a window given a new one as the view joins it loses the window manager's state of it.
TEST_F(every_window_under_a_window_manager, a_window_a_browser_joins_while_shown_keeps_the_keyboard) {
    window.show_after_start_up();
    ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(window); }));
    code_editor& editor = window.documents_area().editor();
    ASSERT_TRUE(testing::click_at(editor.mapToGlobal(editor.rect().center())));
    // A non-modal tool window, as the table import and the Find window are.
    auto* shown = new QDialog(&window, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    shown->setAttribute(Qt::WA_DeleteOnClose);
    auto* field = new QLineEdit(shown);
    shown->resize(400, 300);
    shown->show();
    ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(*shown) && field->hasFocus(); }));
    const QPointer<QWindow> first = shown->windowHandle();
    auto* browser = new web_view(shown);
    browser->setGeometry(0, 40, 400, 200);
    browser->show();
    const WId before = shown->winId();
    ASSERT_TRUE(browser->load_and_wait("about:blank", testing::hang_limit)) << "the browser never showed a page";
    EXPECT_EQ(shown->windowHandle(), first.data()) << "the window was made anew as the browser joined it";
    EXPECT_EQ(shown->winId(), before);
    EXPECT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(*shown); }))
        << "the window manager left the keyboard with " << described(QApplication::activeWindow()).toStdString();
    shown->close();
}

}  // namespace
}  // namespace dravik
