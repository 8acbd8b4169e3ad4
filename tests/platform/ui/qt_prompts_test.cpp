#include "platform/ui/qt_prompts.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

#include <functional>

#include "support/act_in_modal.h"

namespace dravik {
namespace {

struct message_case {
    const char* what;
    message_buttons buttons;
    std::function<void(QMessageBox&)> act;
    message_answer expected;
};

void press(QMessageBox& box, QMessageBox::StandardButton which) { box.button(which)->click(); }
void escape(QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }

// Backing out of a question (Escape, the close box) must never answer it: "save the changes?"
// answered No by Escape would throw the changes away.
TEST(qt_prompts, backing_out_of_a_message_box_answers_cancel_and_only_a_pressed_button_answers_it) {
    const message_case cases[] = {
        {"Escape on Yes/No", message_buttons::yes_no, escape, message_answer::cancel},
        {"close box on Yes/No", message_buttons::yes_no, [](QMessageBox& box) { box.close(); },
         message_answer::cancel},
        {"No pressed", message_buttons::yes_no, [](QMessageBox& box) { press(box, QMessageBox::No); },
         message_answer::no},
        {"Yes pressed", message_buttons::yes_no, [](QMessageBox& box) { press(box, QMessageBox::Yes); },
         message_answer::yes},
        {"Escape on OK/Cancel", message_buttons::ok_cancel, escape, message_answer::cancel},
        {"OK pressed", message_buttons::ok, [](QMessageBox& box) { press(box, QMessageBox::Ok); },
         message_answer::ok},
    };
    for (const message_case& test : cases) {
        SCOPED_TRACE(test.what);
        qt_prompts prompts;
        bool acted = false;
        int visible_buttons = 0;
        testing::act_in_modal<QMessageBox>(
            [&](QMessageBox& box) {
                for (QAbstractButton* button : box.buttons()) visible_buttons += button->isVisible() ? 1 : 0;
                test.act(box);
            },
            acted);
        EXPECT_EQ(prompts.message_box("Do you want to save the changes to a.html ?", test.buttons,
                                      message_icon::question, "Dravik"),
                  test.expected);
        EXPECT_TRUE(acted);
        EXPECT_EQ(visible_buttons, test.buttons == message_buttons::ok ? 1 : 2) << "no third button shows";
    }
}

// A prompt of a tool window belongs to it: closing the prompt hands the focus back to the tool
// window instead of raising the main window over it.
TEST(qt_prompts, a_prompt_belongs_to_the_window_in_front) {
    QWidget main_window;
    QWidget tool(&main_window, Qt::Window);
    main_window.show();
    tool.show();
    QApplication::setActiveWindow(&tool);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tool, dravik::testing::hang_limit_ms));
    qt_prompts prompts(&main_window);
    bool acted = false;
    QWidget* owner = nullptr;
    testing::act_in_modal<QMessageBox>(
        [&](QMessageBox& box) {
            owner = box.parentWidget();
            box.button(QMessageBox::Ok)->click();
        },
        acted);
    prompts.show("No matches were found !");
    EXPECT_TRUE(acted);
    EXPECT_EQ(owner, &tool);
}

}  // namespace
}  // namespace dravik
