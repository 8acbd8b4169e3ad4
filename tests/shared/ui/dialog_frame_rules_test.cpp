// The rules every dialog keeps wherever it was built: Enter presses OK (never a focused swatch),
// a query box takes Enter as its button, multi-line boxes pass Tab on, the owner's shortcuts are
// inert while a dialog holds the keyboard, and the dialog opens over its owner.
#include "shared/ui/dialog_frame_rules.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "support/event_wait.h"

namespace dravik {
namespace {

// An owner window with a Ctrl+N shortcut and a dialog holding one control for each rule. Signals
// only raise counters, so a test can tell which button a key pressed and how often.
struct framed_dialog : ::testing::Test {
    framed_dialog() {
        keep_dialog_frame_rules(*qApp);
        owner.setGeometry(100, 80, 700, 500);
        new_page = new QAction(&owner);
        new_page->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
        owner.addAction(new_page);
        QObject::connect(new_page, &QAction::triggered, [this] { ++new_pages; });
        auto* column = new QVBoxLayout(&dialog);
        // The layout makes the dialog the parent of each control. The order also matters for Tab,
        // which moves from notes to code.
        for (QWidget* control : std::initializer_list<QWidget*>{field, swatch, notes, code, ok, cancel}) column->addWidget(control);
        ok->setObjectName(QStringLiteral("cmdok"));
        code->setObjectName(QStringLiteral("code"));
        // Exempts this box from the rule that Tab moves on; notes stays without it for comparison.
        keep_tab_in(*code);
        QObject::connect(ok, &QPushButton::clicked, [this] { ++oks; });
        QObject::connect(swatch, &QPushButton::clicked, [this] { ++swatches; });
        QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    }

    // Shows the owner first, so the dialog has a visible window to open over. A failed ASSERT here
    // leaves only this helper, and the calling test carries on.
    void show_both() {
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner, testing::hang_limit_ms));
        // Qt applies a change of modality only when the window is next shown, so this comes before
        // show().
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, testing::hang_limit_ms));
    }

    QWidget owner;
    // A child of owner yet also a member: declared after it, the dialog is destroyed first and
    // detaches itself, so the owner does not try to delete it.
    QDialog dialog{&owner};
    QLineEdit* field = new QLineEdit;
    QPushButton* swatch = new QPushButton;  // a colour swatch: no caption, auto-default as Qt makes it
    QPlainTextEdit* notes = new QPlainTextEdit;
    QPlainTextEdit* code = new QPlainTextEdit;
    QPushButton* ok = new QPushButton(QStringLiteral("&OK"));
    QPushButton* cancel = new QPushButton(QStringLiteral("Cancel"));
    QAction* new_page = nullptr;
    int new_pages = 0;
    int oks = 0;
    int swatches = 0;
};

TEST_F(framed_dialog, enter_presses_ok_from_a_field_and_from_a_focused_swatch) {
    show_both();
    for (QWidget* focused : std::initializer_list<QWidget*>{field, swatch}) {
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Return);
        // Qt has two codes: Key_Return for the main key and Key_Enter for the one on the keypad.
        // Both have to press OK.
        QTest::keyClick(focused, Qt::Key_Enter, Qt::KeypadModifier);
    }
    // Two focused widgets with two keys each make four presses.
    EXPECT_EQ(oks, 4);
    EXPECT_EQ(swatches, 0) << "Enter opened the colour chooser";
    EXPECT_TRUE(ok->isDefault());
    swatch->setFocus();
    QTest::keyClick(swatch, Qt::Key_Space);
    EXPECT_EQ(swatches, 1) << "Space still presses the focused button";
}

TEST_F(framed_dialog, the_owners_shortcuts_are_inert_while_the_dialog_is_up) {
    show_both();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(new_pages, 0);
    // A desktop without a window manager leaves the owner the active window under a modal dialog,
    // and Qt looks for shortcuts before it drops keys a modal window blocks.
    QApplication::setActiveWindow(&owner);
    // Sent to the window handle rather than a widget, so the key takes the route on which Qt looks
    // for shortcuts.
    QTest::keyClick(owner.windowHandle(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(new_pages, 0);
    dialog.activateWindow();
    QTest::keyClick(field, Qt::Key_Escape);
    // Escape rejects the dialog. The owner is activated only once the dialog has really gone, as a
    // modal dialog would still block it.
    ASSERT_TRUE(testing::wait_until([&] { return !dialog.isVisible(); }));
    owner.activateWindow();
    // A window's shortcut fires only while that window is active, and activation may arrive late.
    ASSERT_TRUE(testing::wait_until([&] { return QApplication::activeWindow() == &owner; }));
    QTest::keyClick(&owner, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(new_pages, 1) << "the shortcut works again once the dialog has gone";
}

TEST_F(framed_dialog, multi_line_boxes_pass_tab_on_unless_they_hold_code) {
    show_both();
    EXPECT_TRUE(notes->tabChangesFocus());
    EXPECT_FALSE(code->tabChangesFocus());
    notes->setFocus();
    QTest::keyClick(notes, Qt::Key_Tab);
    // Still empty: the Tab moved the focus and left no character behind.
    EXPECT_EQ(notes->toPlainText(), QString());
    EXPECT_EQ(QApplication::focusWidget(), code);
    QTest::keyClick(code, Qt::Key_Tab);
    EXPECT_EQ(code->toPlainText(), QStringLiteral("\t"));
}

TEST_F(framed_dialog, a_query_box_takes_enter_as_its_button_and_never_as_a_line_end) {
    // Applies to this one box, on top of the rules the fixture turned on for the application.
    enter_presses_default(*notes);
    show_both();
    notes->setFocus();
    QTest::keyClicks(notes, QStringLiteral("foo"));
    QTest::keyClick(notes, Qt::Key_Return);
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("foo"));
    EXPECT_EQ(oks, 1);
    // With its button disabled, Enter has nothing to press, which is when a plain text box would
    // be most likely to insert a line break.
    ok->setEnabled(false);
    QTest::keyClick(notes, Qt::Key_Return);
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("foo")) << "no default button to press: still no line end";
}

TEST_F(framed_dialog, it_opens_centred_over_its_owner) {
    show_both();
    // The frame geometry includes the title bar and borders, so the windows are compared as the
    // user sees them.
    const QPoint owner_centre = owner.frameGeometry().center();
    const QPoint dialog_centre = dialog.frameGeometry().center();
    // The distance adds both axes, so 2 allows a rounding difference of one pixel across and one
    // down.
    EXPECT_LE((owner_centre - dialog_centre).manhattanLength(), 2) << "owner " << owner_centre.x() << "," << owner_centre.y()
                                                                   << " dialog " << dialog_centre.x() << "," << dialog_centre.y();
}

}  // namespace
}  // namespace dravik
