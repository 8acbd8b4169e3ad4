// A question that replaces, deletes or reloads pops up while the user types: the keys of a line
// being typed, pressed through the X server as the box comes up (arrows, Tab and Shift+Tab, each
// followed by a blank or a word, and a key held down across the moment the box shows), answer
// nothing but its safe answer and leave its keyboard there; Alt with a button's letter and a click
// on a button still answer. Under a window manager and on a bare display.
#include "platform/ui/qt_prompts.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/keyboard_ways.h"
#include "support/desktop_session.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

struct losing_form {
    message_buttons buttons;
    message_answer safe;
};

const losing_form losing_forms[] = {
    {message_buttons::yes_no_default_no, message_answer::no},
    {message_buttons::yes_no_cancel_default_cancel, message_answer::cancel},
    {message_buttons::yes_all_no_cancel_default_no, message_answer::no},
};

// The keys of a line typed on, as xdotool's commands: each key that moves a keyboard, then a
// blank or a word.
std::vector<std::vector<std::string>> typed_lines() {
    std::vector<std::vector<std::string>> lines;
    for (const char* mover : {"Up", "Down", "Left", "Right", "Tab", "shift+Tab"}) {
        lines.push_back({"key", mover, "key", "space"});
        lines.push_back({"key", mover, "type", "more text"});
    }
    lines.push_back({"key", "Tab", "key", "Tab", "type", "<li>new item</li>"});
    lines.push_back({"key", "Up", "key", "Up", "key", "Left", "key", "space", "key", "space"});
    return lines;
}

struct losing_questions : ::testing::Test {
    void SetUp() override {
        if (!testing::desktop_unavailable().empty())
            GTEST_SKIP() << "no display with a window manager: " << testing::desktop_unavailable();
        owner.setWindowTitle(QStringLiteral("editor"));
        owner.resize(640, 480);
        owner.show();
        // Given the keyboard as the program gives it, with or without a window manager.
        ASSERT_TRUE(testing::wait_until([&] { return owner.windowHandle() && owner.windowHandle()->isExposed(); }));
        give_keyboard_to(owner);
        ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(owner); }));
    }

    // Asks the question with `buttons`; once it holds the keyboard, runs `act` in it, and then
    // presses Escape where it is still open. Answers its answer, and whether `act` left it open.
    message_answer ask(message_buttons buttons, const std::function<void(QMessageBox&)>& act, bool& left_open) {
        left_open = false;
        QTimer::singleShot(0, [&] {
            QPointer<QMessageBox> box;
            // The program's dialogs take the keyboard once on the screen (dialog_frame_rules).
            const bool shown = testing::wait_until([&] {
                box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                return box && box->windowHandle() && box->windowHandle()->isExposed();
            });
            if (shown) give_keyboard_to(*box);
            if (!shown || !testing::wait_until([&] { return testing::holds_keyboard(*box); })) {
                ADD_FAILURE() << "the question never took the keyboard";
                return;
            }
            act(*box);
            // Every key is taken before the box is looked at: the X server has them all once it
            // answers, and the program once it has handled what came before.
            testing::holds_keyboard(*box);
            QCoreApplication::processEvents();
            // A button pressed by a key goes down at once and answers as it comes up a moment later.
            const auto pressed = [&] {
                if (!box) return false;
                const QList<QAbstractButton*> buttons = box->buttons();
                return std::any_of(buttons.begin(), buttons.end(), [](const QAbstractButton* b) { return b->isDown(); });
            };
            if (pressed()) testing::wait_until([&] { return !box || !box->isVisible(); });
            left_open = box && box->isVisible();
            if (left_open) testing::press_keys("Escape");
        });
        return prompts.message_box("g.html was changed by another program. Reload it (losing your changes), save "
                                   "over it, or Cancel?",
                                   buttons, message_icon::warning, "Dravik");
    }

    QWidget owner;
    qt_prompts prompts{&owner};
};

TEST_F(losing_questions, keys_of_a_line_typed_on_answer_nothing_but_the_safe_answer) {
    for (const losing_form& form : losing_forms) {
        for (const std::vector<std::string>& line : typed_lines()) {
            std::string said;
            for (const std::string& part : line) said += part + " ";
            SCOPED_TRACE(std::to_string(static_cast<int>(form.buttons)) + ": " + said);
            bool left_open = false;
            const message_answer answer =
                ask(form.buttons, [&](QMessageBox&) { ASSERT_TRUE(testing::press_in_turn(line)); }, left_open);
            // Space presses the safe answer; nothing else answers, so Escape did.
            EXPECT_TRUE(answer == form.safe || (left_open && answer == message_answer::cancel))
                << "answered " << static_cast<int>(answer);
        }
    }
}

TEST_F(losing_questions, a_key_held_down_as_the_box_comes_up_answers_nothing) {
    for (const losing_form& form : losing_forms) {
        for (const char* held : {"Right", "Tab", "n", "y", "space"}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(form.buttons)) + ": " + held);
            // Held down in the window as the box is asked; let go once it is up.
            ASSERT_TRUE(testing::press_in_turn({"keydown", held}));
            bool left_open = false;
            const message_answer answer = ask(
                form.buttons,
                [&](QMessageBox&) { ASSERT_TRUE(testing::press_in_turn({"sleep", "0.6", "keyup", held})); },
                left_open);
            EXPECT_TRUE(answer == form.safe || (left_open && answer == message_answer::cancel))
                << "answered " << static_cast<int>(answer);
        }
    }
}

TEST_F(losing_questions, alt_with_a_letter_and_a_click_still_answer) {
    for (const losing_form& form : losing_forms) {
        SCOPED_TRACE(static_cast<int>(form.buttons));
        bool left_open = false;
        EXPECT_EQ(ask(form.buttons, [](QMessageBox&) { ASSERT_TRUE(testing::press_keys("alt+y")); }, left_open),
                  message_answer::yes);
        EXPECT_EQ(ask(form.buttons, [](QMessageBox&) { ASSERT_TRUE(testing::press_keys("alt+n")); }, left_open),
                  message_answer::no);
        EXPECT_EQ(ask(form.buttons,
                      [](QMessageBox& box) {
                          QAbstractButton* yes = box.button(QMessageBox::Yes);
                          ASSERT_TRUE(testing::click_at(yes->mapToGlobal(yes->rect().center())));
                      },
                      left_open),
                  message_answer::yes);
        EXPECT_EQ(ask(form.buttons, [](QMessageBox&) { ASSERT_TRUE(testing::press_keys("Return")); }, left_open),
                  form.safe);
    }
}

}  // namespace
}  // namespace dravik
