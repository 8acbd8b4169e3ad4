// The common insert-dialog window: its load step after the caller's parameters, Enter for OK
// alone, Escape for Cancel, a fixed size, and the hand-over text emptied on every close without OK.
#include "shared/ui/insert_dialog_frame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "shared/hand_over_values.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

// A small dialog on the frame: load() records when it ran and what it saw, and the counters tell
// which button a key press reached.
class sample_dialog : public insert_dialog_frame {
public:
    // The member initialisers below have already built the controls when this body runs, so they
    // can be laid out and connected here. Each has the dialog as its parent and is deleted with
    // it.
    sample_dialog(QWidget* owner, hand_over_values& hand_over, dialog_placement placement)
        : insert_dialog_frame(owner, {QIcon(), 0xFFEEDD}, hand_over, placement) {
        auto* column = new QVBoxLayout(this);
        column->addWidget(field);
        column->addWidget(other);
        column->addWidget(designed_hidden);
        column->addWidget(ok);
        set_ok_button(*ok);
        connect(ok, &QPushButton::clicked, this, [this] { ++ok_presses; });
        connect(other, &QPushButton::clicked, this, [this] { ++other_presses; });
    }

    QLineEdit* field = new QLineEdit(this);
    QPushButton* other = new QPushButton(QStringLiteral("&Browse"), this);
    QPushButton* designed_hidden = new QPushButton(QStringLiteral("&Apply"), this);
    QPushButton* ok = new QPushButton(QStringLiteral("&OK"), this);
    int mode = 0;          // a parameter the caller sets before showing
    // Starts at -1 so that a load step that never ran cannot be taken for one that saw the default
    // mode 0.
    int mode_at_load = -1;
    int loads = 0;
    int ok_presses = 0;
    int other_presses = 0;

protected:
    void load() override {
        ++loads;
        mode_at_load = mode;
        // Qt keeps a child that was hidden explicitly out of sight when its parent is shown,
        // unless something calls show() on the child itself.
        designed_hidden->hide();
    }
};

// The tests build most dialogs as locals, so these are destroyed before the owner. A dialog on the
// stack that outlived its parent would be deleted twice.
struct insert_dialog_frame_test : ::testing::Test {
    QWidget owner;
    hand_over_values hand_over;
};

TEST_F(insert_dialog_frame_test, load_runs_once_after_the_parameters_and_the_look) {
    sample_dialog dialog(&owner, hand_over, dialog_placement::centre_of_screen);
    dialog.mode = 2;
    // Constructing must not load yet, because the caller sets the mode only afterwards.
    EXPECT_EQ(dialog.loads, 0);
    dialog.show();
    EXPECT_EQ(dialog.loads, 1);
    EXPECT_EQ(dialog.mode_at_load, 2);
    EXPECT_FALSE(dialog.designed_hidden->isVisible()) << "the look must not show what the load step hid";
    // Showing the same window again must not repeat the load step, or it would undo what was
    // changed in the controls since.
    dialog.hide();
    dialog.show();
    EXPECT_EQ(dialog.loads, 1);
}

TEST_F(insert_dialog_frame_test, is_a_fixed_tool_window_of_its_owner) {
    sample_dialog dialog(&owner, hand_over, dialog_placement::centre_of_screen);
    dialog.show();
    const Qt::WindowFlags flags = dialog.windowFlags();
    // Qt::Tool shares its bits with other window types such as Qt::Dialog, so the type is masked
    // out and compared as a whole; testing for a common bit would accept those too.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(dialog.parentWidget(), &owner);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // One pixel is allowed because QRect::center() rounds to whole pixels. A window 301 wide
    // placed at 810 has its centre at 960, while a screen 1920 wide has it at 959.
    EXPECT_LE(std::abs(dialog.frameGeometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(dialog.frameGeometry().center().y() - screen.center().y()), 1);
}

TEST_F(insert_dialog_frame_test, opens_centred_on_its_owner_when_asked) {
    // The requested area has its centre at about (489, 409), which tells centring on the owner
    // from centring on a larger screen. The owner is shown first so that its frame is in place
    // when the dialog is positioned.
    owner.setGeometry(40, 60, 900, 700);
    owner.show();
    sample_dialog dialog(&owner, hand_over, dialog_placement::centre_of_owner);
    dialog.show();
    const QPoint centre = owner.frameGeometry().center();
    EXPECT_LE(std::abs(dialog.frameGeometry().center().x() - centre.x()), 1);
    EXPECT_LE(std::abs(dialog.frameGeometry().center().y() - centre.y()), 1);
}

TEST_F(insert_dialog_frame_test, opens_centred_across_the_top_of_the_screen_when_asked) {
    owner.setGeometry(40, 60, 900, 700);
    owner.show();
    sample_dialog dialog(&owner, hand_over, dialog_placement::top_centre_of_screen);
    dialog.show();
    // Measured on the screen the owner is on, which need not be the primary one.
    const QRect screen = owner.screen()->availableGeometry();
    EXPECT_LE(std::abs(dialog.frameGeometry().center().x() - screen.center().x()), 1);
    // The top edge needs no halving, so here the match is exact.
    EXPECT_EQ(dialog.frameGeometry().top(), screen.top());
}

TEST_F(insert_dialog_frame_test, enter_presses_ok_alone_wherever_the_focus_is) {
    sample_dialog dialog(&owner, hand_over, dialog_placement::centre_of_screen);
    dialog.show();
    QTest::keyClick(dialog.field, Qt::Key_Return);
    EXPECT_EQ(dialog.ok_presses, 1);
    // A focused push button in a QDialog normally takes Enter for itself, so this is the case
    // where the frame must redirect the key. Return and the keypad's Enter are separate key codes;
    // with the press from the text box they make three.
    dialog.other->setFocus();
    QTest::keyClick(dialog.other, Qt::Key_Return);
    QTest::keyClick(dialog.other, Qt::Key_Enter);
    EXPECT_EQ(dialog.ok_presses, 3);
    EXPECT_EQ(dialog.other_presses, 0);
}

TEST_F(insert_dialog_frame_test, escape_presses_cancel_wherever_the_focus_is) {
    // The widget is found through a function because each case builds its own dialog, so no
    // pointer could be stored in the table beforehand.
    struct focus_case {
        const char* where;
        QWidget* (*focused)(sample_dialog&);
    };
    const focus_case cases[] = {
        {"text box", [](sample_dialog& d) -> QWidget* { return d.field; }},
        {"other button", [](sample_dialog& d) -> QWidget* { return d.other; }},
        {"window", [](sample_dialog& d) -> QWidget* { return &d; }},
    };
    for (const focus_case& c : cases) {
        sample_dialog dialog(&owner, hand_over, dialog_placement::centre_of_screen);
        // Added after the frame's constructor has run and without any call that registers it,
        // unlike OK. The frame has to find it by the time Escape is pressed.
        auto* cancel = new QPushButton(QStringLiteral("&Cancel"), &dialog);
        dialog.layout()->addWidget(cancel);
        int cancel_presses = 0;
        // The dialog's own Cancel step runs, not a bare close.
        QObject::connect(cancel, &QPushButton::clicked, &dialog, [&] {
            ++cancel_presses;
            dialog.reject();
        });
        dialog.show();
        // Filled only after showing, so the empty text found below must come from the close and
        // not from the opening.
        hand_over.last_inserted_text = "#FF0000";
        QTest::keyClick(c.focused(dialog), Qt::Key_Escape);
        // QDialog's own handling of Escape calls reject() without clicking a button, so a count of
        // one shows that the key went by way of Cancel, and only once.
        EXPECT_EQ(cancel_presses, 1) << c.where;
        EXPECT_FALSE(dialog.isVisible()) << c.where;
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << c.where;
        EXPECT_EQ(dialog.ok_presses, 0) << c.where;
        EXPECT_EQ(hand_over.last_inserted_text, "") << c.where;
    }
}

TEST_F(insert_dialog_frame_test, escape_closes_a_window_without_cancel_unanswered) {
    // This dialog has no Cancel button, so Escape has nothing to press and must reject the window
    // directly, with the same emptying of the hand-over text.
    sample_dialog dialog(&owner, hand_over, dialog_placement::centre_of_screen);
    dialog.show();
    hand_over.last_inserted_text = "#FF0000";
    QTest::keyClick(dialog.field, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.ok_presses + dialog.other_presses, 0);
    EXPECT_EQ(hand_over.last_inserted_text, "");
}

// A dialog whose load step waits in an event loop (as one waiting for its browser does), and the
// user presses Escape meanwhile.
class waiting_dialog : public insert_dialog_frame {
public:
    waiting_dialog(QWidget* owner, hand_over_values& hand_over)
        : insert_dialog_frame(owner, {QIcon(), 0xFFEEDD}, hand_over, dialog_placement::centre_of_screen) {
        auto* column = new QVBoxLayout(this);
        column->addWidget(new QPushButton(QStringLiteral("&Cancel"), this));
    }
    bool load_finished = false;

protected:
    // Both timers fire inside wait.exec(): one presses Escape, the other ends the wait. Afterwards
    // load() still writes to a member, so the window must not be destroyed before this function
    // returns.
    void load() override {
        QEventLoop wait;
        QTimer::singleShot(0, this, [this] { QTest::keyClick(this, Qt::Key_Escape); });
        QTimer::singleShot(0, &wait, &QEventLoop::quit);
        wait.exec();
        load_finished = true;
    }
};

TEST_F(insert_dialog_frame_test, escape_during_a_waiting_load_step_closes_the_window_after_it) {
    // Made on the heap because deleteLater destroys it; a local would be destroyed a second time
    // at the end of the test.
    auto* dialog = new waiting_dialog(&owner, hand_over);
    QObject::connect(dialog->findChild<QPushButton*>(), &QPushButton::clicked, dialog, &QDialog::reject);
    // The owner of a real dialog deletes it as soon as it closes.
    QObject::connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    // A QPointer turns null when its object is destroyed, so the test can ask about the window
    // without touching freed memory.
    QPointer<waiting_dialog> alive(dialog);
    dialog->show();
    // Has to stop the test on failure, since the next line reads a member of the dialog.
    ASSERT_FALSE(alive.isNull()) << "the window outlived its own load step";
    EXPECT_TRUE(dialog->load_finished);
    // deleteLater takes effect only when events are processed, so the end of the window is waited
    // for instead of checked at once.
    EXPECT_TRUE(testing::wait_until([&] { return alive.isNull(); })) << "and closed after it";
}

TEST_F(insert_dialog_frame_test, closing_without_ok_empties_what_a_picker_left_and_ok_keeps_it) {
    {
        // All three blocks share one hand_over, so each fills it again after its own dialog is
        // shown and then closes that dialog in a different way.
        sample_dialog dialog(&owner, hand_over, dialog_placement::centre_of_screen);
        dialog.show();
        hand_over.last_inserted_text = "#FF0000";  // the colour chooser, opened from the dialog
        // QWidget::close() goes through the close event, as the title bar's button does, and not
        // through a direct call of reject().
        dialog.close();                             // the close box
        EXPECT_EQ(hand_over.last_inserted_text, "");
    }
    {
        sample_dialog dialog(&owner, hand_over, dialog_placement::centre_of_screen);
        dialog.show();
        hand_over.last_inserted_text = "a.html|||+|||";
        dialog.reject();  // Cancel
        EXPECT_EQ(hand_over.last_inserted_text, "");
    }
    {
        sample_dialog dialog(&owner, hand_over, dialog_placement::centre_of_screen);
        dialog.show();
        hand_over.last_inserted_text = "<a ></a>";
        dialog.accept();
        EXPECT_EQ(hand_over.last_inserted_text, "<a ></a>");
    }
}

}  // namespace
}  // namespace dravik
