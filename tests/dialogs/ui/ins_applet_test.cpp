// The applet dialog driven headless through the dialog interface: its fields at opening, the class
// address and codebase from Browse and the relative-to box, the element OK puts in place of the
// selection with its parameters, and what Cancel and the close box leave.
#include "dialogs/ui/ins_applet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "dialogs/ui/parameter_editor_driver.h"
#include "editor/editing_fixture.h"
#include "shared/common_file_dialog.h"
#include "shared/hand_over_values.h"
#include "shared/ui/text_stepper.h"
#include "support/temp_folder.h"
#include "support/act_in_modal.h"

namespace dravik {
namespace {

using testing::child;

// Drives the applet dialog over a real document in a temporary site folder. Each test opens the
// dialog modally through the fixture's show, fills fields or browses inside it, and then checks
// what reached the page, hand_over and the record of coloured ranges. The document is opened and
// given a file name in SetUp, before a dialog is shown, because the browsed class address is
// worked out relative to that file. Message and file answers come from the scripted prompts and
// must be queued before the step that asks for them.
struct applet_dialog : testing::editing_fixture {
    QWidget owner;
    hand_over_values hand_over;
    common_file_dialog editdialog{ui};
    dialog_interface dialogs{&owner, ui};
    testing::temp_folder site;
    // Counts the calls of the last service, which the dialog makes after an insertion.
    int editor_shown = 0;

    void SetUp() override {
        // The base comes first, since the document opened below belongs to its set-up.
        editing_fixture::SetUp();
        register_applet_dialog(dialogs, [this] {
            return ins_applet_services{*documents, hand_over, editdialog, {}, [this] { ++editor_shown; }};
        });
        // The bar marks the caret and is not part of the text, so the page starts as an empty
        // paragraph.
        open("<p>|</p>");
        // Gives the document a place in the site folder. A class in the classes folder beside it
        // then gets the codebase ./classes/.
        documents->shown_document()->FILENAME = site.file("index.html");
        // Forgets what opening the document has coloured, so the tests see the ranges coloured by
        // the dialog alone.
        coloured.clear();
    }

    // Shows the dialog modally as the command does and lets `act` work in it; `act` must close it.
    void show(const std::function<void(ins_applet&)>& act) {
        bool acted = false;
        testing::act_in_modal<ins_applet>(act, acted);
        EXPECT_EQ(dialogs.show("ins_applet", "Insert Applet", dialog_showing::modal), dialog_outcome::closed);
        EXPECT_TRUE(acted);
    }

    static std::string text_of(QLineEdit& box) { return box.text().toStdString(); }
    static void type(QLineEdit& box, const std::string& text) { box.setText(QString::fromStdString(text)); }
    std::string text() const { return std::string(shown.text()); }
};

TEST_F(applet_dialog, opens_with_document_as_the_choice_and_every_field_empty) {
    show([](ins_applet& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Insert Applet"));
        auto& relative_to = child<QComboBox>(d, "cmblink_relativeto");
        EXPECT_EQ(relative_to.currentText(), QStringLiteral("Document"));
        ASSERT_EQ(relative_to.count(), 2);
        EXPECT_EQ(relative_to.itemText(0), QStringLiteral("Document"));
        EXPECT_EQ(relative_to.itemText(1), QStringLiteral("As is"));
        EXPECT_EQ(child<QComboBox>(d, "cmd_filename").count(), 0);
        EXPECT_EQ(child<QComboBox>(d, "cmd_filename").currentText(), QString());
        for (const char* empty : {"txt_url", "txt_codebase"}) EXPECT_EQ(text_of(child<QLineEdit>(d, empty)), "") << empty;
        EXPECT_FALSE(child<QCheckBox>(d, "chk_size").isChecked());
        for (const char* size : {"txt_width", "txt_height"}) {
            auto& field = child<text_stepper>(d, size);
            EXPECT_EQ(field.text(), QString()) << size;
            // The field takes steps from 0 to 9999. A step beyond either end returns false, while
            // one inside the range returns true and changes the text, here from 0 to 1.
            field.setText(QStringLiteral("9999"));
            EXPECT_FALSE(field.step_by(1)) << size << " steps past 9999";
            field.setText(QStringLiteral("0"));
            EXPECT_FALSE(field.step_by(-1)) << size << " steps below 0";
            EXPECT_TRUE(field.step_by(1));
            EXPECT_EQ(field.text(), QStringLiteral("1"));
        }
        EXPECT_EQ(child<QTreeWidget>(d, "lv_parameters").topLevelItemCount(), 0);
        d.reject();
    });
}

TEST_F(applet_dialog, browsed_class_with_size_and_a_parameter_is_inserted_and_coloured_alone) {
    const std::string clock = site.write("classes/Clock.class", "\xCA\xFE\xBA\xBE");
    ui.answer_open(clock);
    // Left from an earlier use of the shared file dialog. Browse must clear it before asking,
    // which the check of the asked file name below proves.
    editdialog.file_name = "/old/choice.class";
    show([](ins_applet& d) {
        child<QPushButton>(d, "cmdbrowse").click();
        // Relative to the document, the chosen path is split: the file name becomes the class
        // address and its folder goes to the codebase.
        EXPECT_EQ(text_of(child<QLineEdit>(d, "txt_url")), "Clock.class");
        EXPECT_EQ(text_of(child<QLineEdit>(d, "txt_codebase")), "./classes/");
        child<QCheckBox>(d, "chk_size").setChecked(true);
        child<text_stepper>(d, "txt_width").setText(QStringLiteral("100"));
        child<text_stepper>(d, "txt_height").setText(QStringLiteral("50"));
        testing::answer_editor("speed", "5");
        child<QPushButton>(d, "cmd_parameter_add").click();
        // Enter in a field is OK.
        QTest::keyClick(&child<QLineEdit>(d, "txt_url"), Qt::Key_Return);
    });
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].detail, "Java Class Files (*.class)|*.class|All Files (*.*)|*.*");
    EXPECT_EQ(ui.asked()[0].file_name, "") << "a Cancel must not hand back an earlier choice";
    const std::string element =
        "<object codetype=\"application/java\"\r\n"
        "  classid = \"Clock.class\"   width=\"100\" height=\"50\" codebase=\"./classes/\" >\r\n"
        "<param name=\"speed\" value=\"5\">\r\n"
        "</object>";
    EXPECT_EQ(text(), "<p>" + element + "</p>");
    EXPECT_EQ(hand_over.last_inserted_text, element);
    // The range starts at 3, behind the opening paragraph tag, and covers the inserted element, so
    // the rest of the page is not coloured again.
    EXPECT_EQ(coloured, (std::vector<text_range>{{3, element.size()}}));
    EXPECT_EQ(editor_shown, 1);
}

TEST_F(applet_dialog, as_is_after_document_keeps_the_codebase_and_a_cancelled_browse_keeps_the_file) {
    const std::string clock = site.write("classes/Clock.class", "x");
    // The first Browse gets the class file, the second gets nullopt, which stands for Cancel.
    ui.answer_open(clock).answer_open(std::nullopt);
    show([&](ins_applet& d) {
        auto& browse = child<QPushButton>(d, "cmdbrowse");
        browse.click();
        testing::choose_entry(child<QComboBox>(d, "cmblink_relativeto"), QStringLiteral("As is"));
        // As is rewrites the class address from the full path of the chosen file, with two slashes
        // in front. The codebase stays as Document had set it.
        EXPECT_EQ(text_of(child<QLineEdit>(d, "txt_url")), "//" + clock);
        EXPECT_EQ(text_of(child<QLineEdit>(d, "txt_codebase")), "./classes/");
        browse.click();
        EXPECT_EQ(child<QComboBox>(d, "cmd_filename").currentText().toStdString(), clock);
        EXPECT_EQ(text_of(child<QLineEdit>(d, "txt_url")), "//" + clock);
        d.reject();
    });
}

TEST_F(applet_dialog, typed_class_alone_with_an_unticked_size_writes_no_size) {
    // With a selection the element replaces it: the opening paragraph tag goes and the closing one
    // stays behind the element.
    select("<p>");
    show([](ins_applet& d) {
        type(child<QLineEdit>(d, "txt_url"), "Clock.class");
        // The size fields are filled but the box stays unticked, so neither width nor height may
        // be written. The codebase is left out too, because its field is empty.
        child<text_stepper>(d, "txt_width").setText(QStringLiteral("100"));
        child<text_stepper>(d, "txt_height").setText(QStringLiteral("50"));
        child<QPushButton>(d, "cmdok").click();
    });
    EXPECT_EQ(text(), "<object codetype=\"application/java\"\r\n  classid = \"Clock.class\" >\r\n</object></p>");
}

TEST_F(applet_dialog, cancel_and_the_close_box_change_nothing_and_answer_nothing) {
    for (const bool close_box : {false, true}) {
        hand_over.last_inserted_text = "left over";
        show([close_box](ins_applet& d) {
            // The dialog holds a class and a parameter when it is closed, so an insertion by
            // mistake would show in the page.
            type(child<QLineEdit>(d, "txt_url"), "Clock.class");
            testing::answer_editor("speed", "5");
            child<QPushButton>(d, "cmd_parameter_add").click();
            if (close_box)
                d.close();
            else
                child<QPushButton>(d, "cmdcancel").click();
        });
        EXPECT_EQ(text(), "<p></p>");
        EXPECT_EQ(hand_over.last_inserted_text, "");
        EXPECT_TRUE(coloured.empty());
    }
    // Opened a third time in the same fixture, the dialog must not bring back the class or the
    // parameters entered in the two cancelled rounds.
    show([](ins_applet& d) {
        EXPECT_EQ(child<QTreeWidget>(d, "lv_parameters").topLevelItemCount(), 0) << "rows end with the window";
        EXPECT_EQ(text_of(child<QLineEdit>(d, "txt_url")), "");
        d.reject();
    });
}

}  // namespace
}  // namespace dravik
