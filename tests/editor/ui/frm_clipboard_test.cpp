/*
 * Drives the private clipboard's copy and paste commands through their real modal dialog, with key
 * presses and clicks in place of a user. A command blocks while its dialog is open, so each test
 * hands over its actions beforehand and checks the text, undo stack and slots once the command
 * returns. Tabs and slots are both counted from 1, and the tab selected in the dialog names the
 * slot that is copied to or pasted from.
 */
#include "editor/ui/frm_clipboard.h"

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "editor/editing_fixture.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

// Red sits in the lowest byte of a colour value, the reverse of the usual RRGGBB order; the box is
// expected to show it as QColor(255, 0, 0).
constexpr colour_value red = 0x0000FF;

// The clipboard commands with the real dialog, which each test answers as a user would.
struct frm_clipboard_test : testing::editing_fixture {
    // Declared before the commands that are given it, so it is destroyed after them.
    std::unique_ptr<private_clipboard_window> window;
    std::unique_ptr<clipboard_commands> real_commands;
    command_registry real_registry;
    std::function<void(frm_clipboard&)> user;  // what the user does once the dialog shows

    void SetUp() override {
        editing_fixture::SetUp();
        window = std::make_unique<private_clipboard_window>(nullptr, shown, [] { return dialog_look{QIcon(), 0xE0E0E0}; });
        real_commands = std::make_unique<clipboard_commands>(clipboard_services{*documents, clipboard, saved_slots, *window});
        real_commands->register_in(real_registry);
    }
    // Runs a command whose dialog `act` answers; a dialog left open is cancelled after a while.
    void run_with_dialog(const char* command, std::function<void(frm_clipboard&)> act) {
        // Queued before the command runs, because the timer can only fire from the event loop of
        // the dialog that the command opens.
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<frm_clipboard*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // The dialog is the timer's context, so the call is dropped if the dialog is destroyed
            // first.
            QTimer::singleShot(3000, dialog, &QDialog::reject);
            // Qt gives keyboard focus only within the active window, so the actions wait until the
            // dialog is active.
            dialog->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog, dravik::testing::hang_limit_ms));
            act(*dialog);
        });
        real_registry.run(command);
    }
    static QTabBar& tabs(frm_clipboard& dialog) { return *dialog.findChild<QTabBar*>("ts_clipboard"); }
    static QTextEdit& box(frm_clipboard& dialog) { return *dialog.findChild<QTextEdit*>("rtb_clipboard"); }
    static void select_tab(frm_clipboard& dialog, int number) { tabs(dialog).setCurrentIndex(number - 1); }
};

TEST_F(frm_clipboard_test, enter_pastes_once_whichever_control_has_the_focus) {
    saved_slots.store(2, {"X", {0}});
    const std::function<QWidget*(frm_clipboard&)> focus_on[] = {
        [](frm_clipboard& d) -> QWidget* { return &box(d); },
        [](frm_clipboard& d) -> QWidget* { return &tabs(d); },
        [](frm_clipboard& d) -> QWidget* { return &d; },
        [](frm_clipboard& d) -> QWidget* { return d.findChild<QPushButton*>("cmd_cancel"); },
    };
    // Pasting over "bc" gives "aXd" with one undo record; a key handled by both the control and
    // the dialog would paste twice. With the focus on cmd_cancel, Enter must still paste.
    for (const auto& target : focus_on) {
        open("abcd");
        select("bc");
        run_with_dialog("mnueditpasteprivate_click", [&target](frm_clipboard& dialog) {
            select_tab(dialog, 2);
            QWidget* focused = target(dialog);
            focused->setFocus();
            QTest::keyClick(focused, Qt::Key_Return);
        });
        EXPECT_EQ(shown.text(), "aXd");
        EXPECT_EQ(current().UNDOSTACK.size(), 1u);
    }
}

TEST_F(frm_clipboard_test, tab_walks_the_tabs_round_instead_of_the_controls) {
    open("abc");
    std::vector<int> seen;
    run_with_dialog("mnueditcopyprivate_click", [&seen](frm_clipboard& dialog) {
        select_tab(dialog, 7);
        box(dialog).setFocus();
        for (int press = 0; press < 9; ++press) {
            // Sent to whatever has the focus at that moment, as a real key would be. From tab 7,
            // nine presses pass 8 and 9, wrap to 1 and end at 7 again.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen.push_back(tabs(dialog).currentIndex() + 1);
        }
        EXPECT_EQ(QApplication::focusWidget(), &box(dialog)) << "the focus stays where it was";
        dialog.reject();
    });
    EXPECT_EQ(seen, (std::vector<int>{8, 9, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(frm_clipboard_test, the_box_shows_the_slot_with_its_look_and_cannot_be_typed_in) {
    shown.set_look(7, {red, true, false, false});
    // One style number for each character: the three of "<b>" get style 7, whose look is set above
    // to bold red, and "x" gets style 0.
    saved_slots.store(4, {"<b>x", {7, 7, 7, 0}});
    open("abc");
    std::string caption;
    run_with_dialog("mnueditpasteprivate_click", [&caption](frm_clipboard& dialog) {
        caption = dialog.windowTitle().toStdString();
        select_tab(dialog, 4);
        QTextEdit& shown_box = box(dialog);
        EXPECT_EQ(shown_box.toPlainText(), QStringLiteral("<b>x"));
        QTextCursor cursor(shown_box.document());
        // A cursor reports the format of the character before it, so position 1 reads the "<" and
        // position 4 the "x".
        cursor.setPosition(1);
        EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(255, 0, 0));
        EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
        cursor.setPosition(4);
        EXPECT_NE(cursor.charFormat().foreground().color(), QColor(255, 0, 0));
        EXPECT_TRUE(shown_box.isReadOnly());
        shown_box.setFocus();
        QTest::keyClicks(&shown_box, "typed");
        EXPECT_EQ(shown_box.toPlainText(), QStringLiteral("<b>x"));
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmd_cancel"), Qt::LeftButton);
    });
    EXPECT_EQ(caption, "Paste from Clipboard");
    EXPECT_EQ(shown.text(), "abc");
    EXPECT_TRUE(current().UNDOSTACK.empty());
}

TEST_F(frm_clipboard_test, the_close_box_keeps_the_slots_and_the_next_showing_starts_at_tab_one) {
    open("keep me");
    select("keep");
    run_with_dialog("mnueditcopyprivate_click", [](frm_clipboard& dialog) {
        select_tab(dialog, 3);
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmd_ok"), Qt::LeftButton);
    });
    EXPECT_EQ(saved_slots.slot(3).text, "keep");

    int shown_first = 0;
    run_with_dialog("mnueditcopyprivate_click", [&shown_first](frm_clipboard& dialog) {
        shown_first = tabs(dialog).currentIndex() + 1;
        dialog.close();  // as the caption's close box does
    });
    EXPECT_EQ(shown_first, 3) << "the tab stays from the last showing";
    EXPECT_EQ(saved_slots.slot(3).text, "keep");

    // The bar marks the caret and is not part of the text, so the paste lands between the two
    // letters.
    open("x|y");
    run_with_dialog("mnueditpasteprivate_click", [&shown_first](frm_clipboard& dialog) {
        shown_first = tabs(dialog).currentIndex() + 1;
        select_tab(dialog, 3);
        // Key_Enter is the keypad's key; the main keyboard's is Key_Return, and both must paste.
        QTest::keyClick(&dialog, Qt::Key_Enter);
    });
    EXPECT_EQ(shown_first, 1);
    EXPECT_EQ(shown.text(), "xkeepy");
    EXPECT_EQ(item("mnuundo1"), "Before Paste from Private Clipboard");
}

}  // namespace
}  // namespace dravik
