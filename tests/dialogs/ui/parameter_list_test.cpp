// The parameter list of the applet and component dialogs with its real editor, headless: what Add,
// Edit, Remove and a double-click do with the editor's OK and Cancel, and that Enter in the
// editor presses nothing.
#include "dialogs/ui/parameter_list.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/ui/parameter_editor_driver.h"
#include "shared/hand_over_values.h"

namespace dravik {
namespace {

using testing::answer_editor;
using testing::child;
using testing::when_editor_opens;

struct parameters : ::testing::Test {
    hand_over_values hand_over;
    QDialog owner;
    parameter_list* list = new parameter_list({}, hand_over, &owner);
    QTreeWidget& rows_view = child<QTreeWidget>(*list, "lv_parameters");

    parameters() {
        (new QVBoxLayout(&owner))->addWidget(list);
        owner.show();
    }
    void press(const char* button) { child<QPushButton>(*list, button).click(); }
    void add(const char* name, const char* value) {
        answer_editor(name, value);
        press("cmd_parameter_add");
    }
    void select(int row) { rows_view.setCurrentItem(rows_view.topLevelItem(row)); }
    std::vector<object_parameter> rows() const { return list->rows(); }
    // A button that must open no editor: one that opened would be closed and reported.
    void press_expecting_no_editor(const char* button) {
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (QWidget* editor = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "an editor opened";
                editor->close();
            }
        });
        guard.start(0);
        press(button);
    }
};

using rows_of = std::vector<object_parameter>;

TEST_F(parameters, add_opens_an_empty_editor_and_appends_what_it_answers) {
    when_editor_opens([](ins_applet_parameter& editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Add Parameter"));
        EXPECT_EQ(child<QLineEdit>(editor, "txt_name").text(), QString());
        EXPECT_EQ(child<QLineEdit>(editor, "txt_value").text(), QString());
        child<QLineEdit>(editor, "txt_name").setText(QStringLiteral("speed"));
        child<QLineEdit>(editor, "txt_value").setText(QStringLiteral("5"));
        child<QPushButton>(editor, "cmd_ok").click();
    });
    press("cmd_parameter_add");
    add("speed", "6");
    add("src", "a.swf");
    EXPECT_EQ(rows(), (rows_of{{"speed", "5"}, {"speed", "6"}, {"src", "a.swf"}})) << "a repeated name is kept";
    EXPECT_EQ(rows_view.topLevelItem(2)->text(1), QStringLiteral("a.swf"));
}

TEST_F(parameters, add_cancelled_or_without_a_name_adds_no_row) {
    when_editor_opens([](ins_applet_parameter& editor) {
        child<QLineEdit>(editor, "txt_name").setText(QStringLiteral("speed"));
        child<QPushButton>(editor, "cmd_cancel").click();
    });
    press("cmd_parameter_add");
    when_editor_opens([](ins_applet_parameter& editor) {
        child<QLineEdit>(editor, "txt_name").setText(QStringLiteral("speed"));
        editor.close();
    });
    press("cmd_parameter_add");
    add("", "x");
    EXPECT_TRUE(rows().empty());
}

TEST_F(parameters, edit_shows_the_selected_row_and_takes_a_named_answer) {
    add("speed", "5");
    add("size", "2");
    select(1);
    when_editor_opens([](ins_applet_parameter& editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Edit Parameter"));
        EXPECT_EQ(child<QLineEdit>(editor, "txt_name").text(), QStringLiteral("size"));
        EXPECT_EQ(child<QLineEdit>(editor, "txt_value").text(), QStringLiteral("2"));
        child<QLineEdit>(editor, "txt_value").setText(QStringLiteral("3"));
        child<QPushButton>(editor, "cmd_ok").click();
    });
    press("cmd_parameter_edit");
    EXPECT_EQ(rows(), (rows_of{{"speed", "5"}, {"size", "3"}}));
}

TEST_F(parameters, edit_cancelled_or_with_the_name_cleared_leaves_the_row) {
    add("speed", "5");
    select(0);
    when_editor_opens([](ins_applet_parameter& editor) {
        child<QLineEdit>(editor, "txt_value").setText(QStringLiteral("9"));
        child<QPushButton>(editor, "cmd_cancel").click();
    });
    press("cmd_parameter_edit");
    answer_editor("", "9");
    press("cmd_parameter_edit");
    EXPECT_EQ(rows(), (rows_of{{"speed", "5"}}));
}

TEST_F(parameters, double_click_on_a_row_edits_it) {
    add("speed", "5");
    // A double-click selects its row with its first press.
    select(0);
    answer_editor("speed", "7");
    emit rows_view.itemDoubleClicked(rows_view.topLevelItem(0), 1);
    EXPECT_EQ(rows(), (rows_of{{"speed", "7"}}));
}

TEST_F(parameters, remove_takes_the_selected_row_out) {
    add("a", "1");
    add("b", "2");
    add("c", "3");
    select(1);
    press("cmd_parameter_remove");
    EXPECT_EQ(rows(), (rows_of{{"a", "1"}, {"c", "3"}}));
}

TEST_F(parameters, remove_and_edit_without_a_selection_change_nothing) {
    add("a", "1");
    rows_view.clearSelection();
    press_expecting_no_editor("cmd_parameter_edit");
    press("cmd_parameter_remove");
    EXPECT_EQ(rows(), (rows_of{{"a", "1"}}));
}

TEST_F(parameters, enter_in_the_editor_presses_nothing) {
    when_editor_opens([](ins_applet_parameter& editor) {
        child<QLineEdit>(editor, "txt_name").setText(QStringLiteral("speed"));
        for (const char* field : {"txt_name", "txt_value"}) {
            QTest::keyClick(&child<QLineEdit>(editor, field), Qt::Key_Return);
            QTest::keyClick(&child<QLineEdit>(editor, field), Qt::Key_Enter);
        }
        EXPECT_TRUE(editor.isVisible()) << "Enter closed the editor";
        for (QPushButton* button : editor.findChildren<QPushButton*>()) {
            EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
            EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
        }
        child<QPushButton>(editor, "cmd_cancel").click();
    });
    press("cmd_parameter_add");
    EXPECT_TRUE(rows().empty());
}

}  // namespace
}  // namespace dravik
