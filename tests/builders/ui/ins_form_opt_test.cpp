// The option editor shown modally as the option list wizard shows it: the frame of its mode, the
// answer OK and Cancel leave, and the fields still readable after OK until the editor goes.
#include "builders/ui/ins_form_opt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "shared/hand_over_values.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;

// Drives the editor without the wizard that normally opens it. The hand_over values are the
// channel under test: the editor gets them at construction and leaves its answer there. Each test
// has a fresh fixture, so no answer carries over between tests.
struct option_editor : ::testing::Test {
    hand_over_values hand_over;

    // Shows the editor modally and lets `act` work in it; `act` must close it.
    void run(ins_form_opt& editor, const std::function<void(ins_form_opt&)>& act) {
        bool acted = false;
        // Queued before exec, the timer fires once the modal loop is running, with the editor on
        // screen. Capturing locals by reference is sound because exec doesn't return until the
        // editor closes.
        QTimer::singleShot(0, [&] {
            acted = true;
            act(editor);
            if (editor.isVisible()) {
                ADD_FAILURE() << "the editor is still open";
                // Without this, an action that forgets to close the editor would leave exec
                // waiting forever, so the run would hang instead of reporting a failure.
                editor.reject();
            }
        });
        editor.exec();
        EXPECT_TRUE(acted);
    }
};

TEST_F(option_editor, ok_answers_the_option_and_leaves_its_fields_readable) {
    ins_form_opt editor(hand_over, {}, nullptr);
    editor.set_mode("option");
    run(editor, [](ins_form_opt& e) {
        EXPECT_TRUE(child<QWidget>(e, "frmopt").isVisible());
        EXPECT_FALSE(child<QWidget>(e, "frmoptgrp").isVisible());
        EXPECT_EQ(e.focusWidget(), &child<QLineEdit>(e, "txtopttext"));
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Option"));
        child<QLineEdit>(e, "txtopttext").setText(QStringLiteral("X"));
        child<QCheckBox>(e, "chkoptselected").setChecked(true);
        child<QCheckBox>(e, "chkoptdisabled").setChecked(true);
        child<QPushButton>(e, "cmdok").click();
    });
    // The comparison is exact, including the two spaces between the attributes. The option's text
    // goes between the tags, and the closing tag is part of the answer.
    EXPECT_EQ(hand_over.form_option_result, "<option disabled=\"true\"  selected=\"true\" >X</option>");
    EXPECT_TRUE(editor.isHidden());
    // OK hides the editor but doesn't destroy it, so a caller can still read the fields until its
    // own editor object goes out of scope.
    EXPECT_EQ(editor.option_text(), "X");
}

TEST_F(option_editor, any_mode_but_option_edits_a_group) {
    for (const char* mode : {"optiongroup", "other"}) {
        SCOPED_TRACE(mode);
        ins_form_opt editor(hand_over, {}, nullptr);
        editor.set_mode(mode);
        run(editor, [](ins_form_opt& e) {
            EXPECT_TRUE(child<QWidget>(e, "frmoptgrp").isVisible());
            EXPECT_FALSE(child<QWidget>(e, "frmopt").isVisible());
            EXPECT_EQ(e.focusWidget(), &child<QLineEdit>(e, "txtoptgrplabel"));
            child<QLineEdit>(e, "txtoptgrplabel").setText(QStringLiteral("G"));
            child<QPushButton>(e, "cmdok").click();
        });
        // The label is readable in both modes, even where the unknown mode produced no markup at
        // all.
        EXPECT_EQ(editor.group_label(), "G");
        // Only "optiongroup" makes a group's markup; an unknown mode makes none.
        EXPECT_EQ(hand_over.form_option_result, std::string(mode) == "optiongroup" ? "<optgroup label=\"G\" >" : "");
    }
}

TEST_F(option_editor, cancel_and_the_close_box_answer_nothing) {
    const std::function<void(ins_form_opt&)> closes[] = {
        [](ins_form_opt& e) { child<QPushButton>(e, "cmdcancel").click(); },
        [](ins_form_opt& e) { e.close(); },
    };
    for (const auto& close : closes) {
        // Old answers are planted first so that the test can tell a cleared answer from an
        // untouched one. The two values end differently: the option result becomes none_text,
        // while last_inserted_text becomes empty.
        hand_over.form_option_result = "<option>old</option>";
        hand_over.last_inserted_text = "old";
        ins_form_opt editor(hand_over, {}, nullptr);
        editor.set_mode("option");
        run(editor, [&close](ins_form_opt& e) {
            child<QLineEdit>(e, "txtopttext").setText(QStringLiteral("X"));
            close(e);
        });
        EXPECT_EQ(hand_over.form_option_result, none_text);
        EXPECT_EQ(hand_over.last_inserted_text, "");
    }
}

}  // namespace
}  // namespace dravik
