/*
 * Plays the user of the comment dialog in both its uses. comment_prompt blocks until the dialog
 * ends, so the user's actions are queued first and run inside its event loop; the answer is then
 * read from hand_over. show_bookmark_comment returns with the window still open, so the test looks
 * the window up, edits it directly and reads the result from the bookmark list in state.
 */
#include "editor/ui/frmzbookcom.h"

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace dravik {
namespace {

// state and hand_over last for the whole test, so a second prompt starts with what the first one
// left.
struct frmzbookcom_test : ::testing::Test {
    bookmark_comment_state state;
    hand_over_values hand_over;
    const dialog_look look{QIcon(), 0xE0E0E0};

    // Asks for a comment while `act` answers the dialog as the user does.
    void prompt(std::function<void(frmzbookcom&)> act) {
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<frmzbookcom*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // Closes the dialog after three seconds if act leaves it open, so a failed case ends
            // instead of hanging. With the dialog as context, the timer dies with it.
            QTimer::singleShot(3000, dialog, &QWidget::close);
            act(*dialog);
        });
        comment_prompt(state, hand_over, look, nullptr);
    }
    static QPushButton* button(frmzbookcom& dialog, const char* name) { return dialog.findChild<QPushButton*>(name); }
    static void type(frmzbookcom& dialog, const char* text) { QTest::keyClicks(&dialog.text_box(), text); }
    // The dialog that show_bookmark_comment left open.
    static frmzbookcom* open_dialog() {
        // A dialog that was closed can still be among the top-level widgets, hence the visibility
        // check.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<frmzbookcom*>(w); found && found->isVisible()) return found;
        return nullptr;
    }
};

TEST_F(frmzbookcom_test, the_comment_prompt_answers_the_typed_text_after_ok_and_nothing_after_cancel) {
    // A non-empty start value tells an answer that was emptied from one that was never written.
    hand_over.last_inserted_text = "before";
    prompt([](frmzbookcom& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Insert Comment"));
        EXPECT_TRUE(button(dialog, "cmd_ok")->isVisible());
        EXPECT_TRUE(button(dialog, "cmd_cancel")->isVisible());
        // The same dialog carries both pairs of buttons, and its use decides which pair shows.
        EXPECT_FALSE(button(dialog, "cmdsave")->isVisible());
        EXPECT_FALSE(button(dialog, "cmdclose")->isVisible());
        type(dialog, "a note");
        QTest::keyClick(&dialog.text_box(), Qt::Key_Return);
        type(dialog, "more");
        QTest::mouseClick(button(dialog, "cmd_ok"), Qt::LeftButton);
    });
    EXPECT_EQ(hand_over.last_inserted_text, "a note\nmore") << "Enter starts a new line";
    EXPECT_EQ(state.FORM_MODE, 0);

    prompt([](frmzbookcom& dialog) {
        type(dialog, "dropped");
        QTest::mouseClick(button(dialog, "cmd_cancel"), Qt::LeftButton);
    });
    // Cancel overwrites the answer: without that, the text of the first prompt would still be
    // here.
    EXPECT_EQ(hand_over.last_inserted_text, "");

    hand_over.last_inserted_text = "before";
    prompt([](frmzbookcom& dialog) { QTest::mouseClick(button(dialog, "cmd_ok"), Qt::LeftButton); });
    EXPECT_EQ(hand_over.last_inserted_text, "") << "OK with an empty box";
}

TEST_F(frmzbookcom_test, the_close_box_leaves_the_answer_as_it_was_and_escape_is_cancel) {
    hand_over.last_inserted_text = "before";
    prompt([](frmzbookcom& dialog) {
        type(dialog, "typed");
        dialog.close();
    });
    EXPECT_EQ(hand_over.last_inserted_text, "before");
    EXPECT_EQ(state.FORM_MODE, 0);

    bool closed_by_escape = false;
    prompt([&closed_by_escape](frmzbookcom& dialog) {
        type(dialog, "typed");
        QTest::keyClick(&dialog.text_box(), Qt::Key_Escape);
        // Read before the callback returns, so the three-second timer's close cannot pass for the
        // work of Escape.
        closed_by_escape = !dialog.isVisible();
    });
    EXPECT_TRUE(closed_by_escape);
    EXPECT_EQ(hand_over.last_inserted_text, "") << "Cancel answers nothing";
    EXPECT_EQ(state.FORM_MODE, 0);
}

TEST_F(frmzbookcom_test, the_bookmark_comment_edits_the_comment_filed_under_its_key_without_waiting) {
    // An entry is the text followed by the key it is filed under.
    state.bookmark_comments.push_back({"filed", 7});
    show_bookmark_comment(7, state, hand_over, look, nullptr);
    frmzbookcom* dialog = open_dialog();
    ASSERT_NE(dialog, nullptr) << "shown, and the call returned";
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Insert Bookmark Comment"));
    EXPECT_FALSE(button(*dialog, "cmd_ok")->isVisible());
    EXPECT_TRUE(button(*dialog, "cmdsave")->isVisible());
    EXPECT_EQ(dialog->text_box().toPlainText(), QStringLiteral("filed"));
    dialog->text_box().setPlainText(QStringLiteral("changed"));
    QTest::mouseClick(button(*dialog, "cmdsave"), Qt::LeftButton);
    EXPECT_EQ(state.bookmark_comments.back(), (bookmark_comment{"changed", 7}));
    EXPECT_EQ(state.bookmark_comments.size(), 2u);

    show_bookmark_comment(9, state, hand_over, look, nullptr);
    dialog = open_dialog();
    ASSERT_NE(dialog, nullptr);
    // Nothing is filed under 9, so the box opens empty and does not show the text saved under 7.
    EXPECT_EQ(dialog->text_box().toPlainText(), QString());
    dialog->text_box().setPlainText(QStringLiteral("new"));
    QTest::mouseClick(button(*dialog, "cmdsave"), Qt::LeftButton);
    EXPECT_EQ(state.bookmark_comments.back(), (bookmark_comment{"new", 9}));
}

}  // namespace
}  // namespace dravik
