// The component dialog driven headless through the dialog interface: the listed components over a
// register held in memory (and none on this desktop), the class ID taken from the list, the answer
// OK hands back with its parameters, the message for a missing class ID, and Cancel.
#include "dialogs/ui/frm_controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "dialogs/memory_control_registry.h"
#include "dialogs/ui/parameter_editor_driver.h"
#include "platform/scripted_prompts.h"
#include "shared/hand_over_values.h"
#include "support/temp_folder.h"
#include "support/act_in_modal.h"

namespace dravik {
namespace {

using testing::child;

// Drives the component dialog from opening to the text it leaves in hand_over.last_inserted_text.
// The fixture registers the dialog with services that read an in-memory registry, so a test
// decides what is listed by filling that registry before it shows the dialog. Its steps then run
// inside the modal window and must close it, and the answer is checked once show has returned.
const std::string listed_id = "{01234567-89AB-CDEF-0123-456789ABCDEF}";
// The class ID loses its braces and gains the clsid prefix. Parameters, if there are some, stand
// as lines between the two tags.
const std::string answer_for_listed_id =
    "<object classid=\"clsid:01234567-89AB-CDEF-0123-456789ABCDEF\">\r\n</object>";

struct component_dialog : ::testing::Test {
    QWidget owner;
    hand_over_values hand_over;
    scripted_prompts ui;
    dialog_interface dialogs{&owner, ui};
    testing::temp_folder folder;
    testing::memory_control_registry registry;

    component_dialog() {
        // The services are built when the dialog interface calls this, and the list is read when
        // the inner function is called, not at registration. That is why register_components can
        // still fill the registry in the test body. Both functions point into the fixture, which
        // must outlive their use.
        register_component_dialog(dialogs, [this] {
            return frm_controls_services{hand_over, ui, {}, [this] {
                                             return enum_registered_controls(registry, server_file_exists);
                                         }};
        });
    }

    // A register with two components, the second of them listed.
    void register_components() {
        const std::string server = folder.write("clock.so", "x");
        // The first component has a name and no subkeys, and it is missing from the list. The
        // second has its subkeys and a server path, and that file is really written above because
        // the listing is given server_file_exists as its check.
        registry.add("CLSID\\{99999999-0000-0000-0000-000000000000}", "Unmarked")
            .add("CLSID\\" + listed_id, "Clock Control")
            .add("CLSID\\" + listed_id + "\\Control")
            .add("CLSID\\" + listed_id + "\\InprocServer32", server)
            .add("CLSID\\" + listed_id + "\\ProgID", "Clock.Control.1")
            .add("CLSID\\" + listed_id + "\\TypeLib", "{T1}")
            .add("TypeLib\\{T1}");
    }

    // Shows the dialog modally as the command does and lets `act` work in it; `act` must close it.
    void show(const std::function<void(frmControls&)>& act) {
        bool acted = false;
        // Set up before the show below, which blocks until the dialog is closed; acted is read
        // after that.
        testing::act_in_modal<frmControls>(act, acted);
        EXPECT_EQ(dialogs.show("frmcontrols", "Insert Activex Component", dialog_showing::modal),
                  dialog_outcome::closed);
        EXPECT_TRUE(acted);
    }

    static void type_class_id(frmControls& d, const std::string& id) {
        child<QLineEdit>(d, "txtclsid").setText(QString::fromStdString(id));
    }
    static QPoint centre_of_row(QTreeWidget& list, int row) {
        // visualItemRect gives viewport coordinates, so a click at this point must be sent to the
        // viewport and not to the list itself.
        return list.visualItemRect(list.topLevelItem(row)).center();
    }
};

TEST_F(component_dialog, without_a_register_the_list_is_empty_and_a_typed_id_is_answered) {
    show([](frmControls& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Insert Activex Component"));
        auto& list = child<QTreeWidget>(d, "lvwControls");
        EXPECT_EQ(list.topLevelItemCount(), 0) << "no blank row";
        ASSERT_EQ(list.columnCount(), 5);
        const QStringList columns{"Control Name", "GUID", "File", "ProgID", "TypeLib GUID"};
        for (int c = 0; c < 5; ++c) EXPECT_EQ(list.headerItem()->text(c), columns[c]);
        // Typed without braces, while the listed ID has them; both forms must give the same
        // element.
        type_class_id(d, "01234567-89AB-CDEF-0123-456789ABCDEF");
        child<QPushButton>(d, "cmdok").click();
    });
    EXPECT_EQ(hand_over.last_inserted_text, answer_for_listed_id) << "the same answer as the listed ID in braces";
}

TEST_F(component_dialog, a_listed_component_fills_its_row_and_a_click_takes_its_class_id) {
    register_components();
    show([](frmControls& d) {
        auto& list = child<QTreeWidget>(d, "lvwControls");
        ASSERT_EQ(list.topLevelItemCount(), 1);
        const QTreeWidgetItem* row = list.topLevelItem(0);
        EXPECT_EQ(row->text(0), QStringLiteral("Clock Control"));
        EXPECT_EQ(row->text(1).toStdString(), listed_id);
        EXPECT_TRUE(row->text(2).endsWith(QStringLiteral("/clock.so")));
        EXPECT_EQ(row->text(3), QStringLiteral("Clock.Control.1"));
        EXPECT_EQ(row->text(4), QStringLiteral("{T1}"));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre_of_row(list, 0));
        EXPECT_EQ(child<QLineEdit>(d, "txtclsid").text().toStdString(), listed_id);
        EXPECT_TRUE(d.isVisible());
        // The answer has to be ready before the next line, whose click opens the parameter editor.
        testing::answer_editor("src", "a.swf");
        child<QPushButton>(d, "cmd_parameter_add").click();
        child<QPushButton>(d, "cmdok").click();
    });
    EXPECT_EQ(hand_over.last_inserted_text,
              "<object classid=\"clsid:01234567-89AB-CDEF-0123-456789ABCDEF\">\r\n"
              "<param name=\"src\" value=\"a.swf\">\r\n</object>");
}

TEST_F(component_dialog, a_double_click_on_a_row_answers_at_once) {
    register_components();
    show([](frmControls& d) {
        auto& list = child<QTreeWidget>(d, "lvwControls");
        // This text must give way to the ID of the row. If the double-click answered with the
        // field as typed, the comparison at the end would fail.
        type_class_id(d, "typed");
        // A double-click selects its row with its first press.
        list.setCurrentItem(list.topLevelItem(0));
        emit list.itemDoubleClicked(list.topLevelItem(0), 0);
    });
    EXPECT_EQ(hand_over.last_inserted_text, answer_for_listed_id);
}

TEST_F(component_dialog, no_class_id_is_told_and_keeps_the_dialog_open) {
    ui.answer_message(message_answer::ok).answer_message(message_answer::ok);
    show([this](frmControls& d) {
        // An empty pair of braces counts as no class ID, just like an empty field. Each of the two
        // rounds uses up one of the message answers queued above.
        for (const char* id : {"", "{}"}) {
            type_class_id(d, id);
            child<QPushButton>(d, "cmdok").click();
            EXPECT_TRUE(d.isVisible()) << id;
            ASSERT_FALSE(ui.asked().empty());
            EXPECT_EQ(ui.asked().back().text, no_class_id_text);
            EXPECT_EQ(ui.asked().back().icon, message_icon::error);
        }
        EXPECT_EQ(ui.asked().size(), 2u);
        EXPECT_EQ(hand_over.last_inserted_text, "");
        // OK has left the dialog open, so the test must close it for show to return.
        d.reject();
    });
}

TEST_F(component_dialog, cancel_and_the_close_box_answer_nothing) {
    for (const bool close_box : {false, true}) {
        // A value from an earlier dialog must not pass for an answer to this one, so closing
        // without OK has to empty it. The class ID is filled in to show that the empty result
        // comes from the cancel and not from a missing ID.
        hand_over.last_inserted_text = "left over";
        show([close_box](frmControls& d) {
            type_class_id(d, listed_id);
            if (close_box)
                d.close();
            else
                child<QPushButton>(d, "cmdcancel").click();
        });
        EXPECT_EQ(hand_over.last_inserted_text, "");
    }
}

}  // namespace
}  // namespace dravik
