// Insert > Media > Java Applet and Activex in the main window: the real applet dialog over a saved
// page, with a browsed class and a parameter, and the component dialog whose answer the command
// puts in; each coloured alone and undone in one step.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/ui/frm_controls.h"
#include "dialogs/ui/ins_applet.h"
#include "dialogs/ui/parameter_editor_driver.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "shared/ui/text_stepper.h"
#include "support/act_in_modal.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;

struct object_dialogs_in_window : testing::colour_noting_window_fixture {
    // Bound once when the fixture is built. That works because the base class, which holds the
    // window, is constructed before this member.
    code_editor& editor = window.documents_area().editor();

    // The page saved as index.html in the test's folder, the caret at `caret`.
    void saved_page(const std::string& page, std::size_t caret) {
        editor.set_text(page);
        prompts.answer_save(folder.file("index.html"));
        window.commands().run("mnusaveas_click");
        // The caret is set after the save, and the noted colouring is cleared last, so a test
        // starts with nothing but its own command to account for.
        editor.set_selection({caret, 0});
        coloured.clear();
    }
};

TEST_F(object_dialogs_in_window, java_applet_inserts_the_browsed_class_with_its_parameter_and_one_undo_removes_it) {
    const std::string page = "<body>\r\n</body>\r\n";
    // "<body>" and its CR LF take 6 + 2 characters, so 8 is the start of the second line.
    saved_page(page, 8);
    // The class file lies in a folder beside the saved index.html. That is why the dialog can
    // split its path into the name "Clock.class" and the relative codebase "./classes/".
    prompts.answer_open(folder.write("classes/Clock.class", "\xCA\xFE\xBA\xBE"));
    bool acted = false;
    testing::act_in_modal<ins_applet>([](ins_applet& d) {
        child<QPushButton>(d, "cmdbrowse").click();
        EXPECT_EQ(child<QLineEdit>(d, "txt_url").text(), QStringLiteral("Clock.class"));
        EXPECT_EQ(child<QLineEdit>(d, "txt_codebase").text(), QStringLiteral("./classes/"));
        child<QCheckBox>(d, "chk_size").setChecked(true);
        child<text_stepper>(d, "txt_width").setText(QStringLiteral("100"));
        child<text_stepper>(d, "txt_height").setText(QStringLiteral("50"));
        // The parameter editor's answers are set up before the click that opens it.
        testing::answer_editor("speed", "5");
        child<QPushButton>(d, "cmd_parameter_add").click();
        child<QPushButton>(d, "cmdok").click();
    }, acted);
    click("mnuappletjava");
    ASSERT_TRUE(acted);
    const std::string element =
        "<object codetype=\"application/java\"\r\n"
        "  classid = \"Clock.class\"   width=\"100\" height=\"50\" codebase=\"./classes/\" >\r\n"
        "<param name=\"speed\" value=\"5\">\r\n"
        "</object>";
    // No line end is added behind the element, so "</body>" follows directly after "</object>".
    EXPECT_EQ(std::string(editor.text()), "<body>\r\n" + element + "</body>\r\n");
    EXPECT_EQ(coloured, (std::vector<text_range>{{8, element.size()}}));
    EXPECT_EQ(newest_undo(), "Before Insert Java Applet");
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(std::string(editor.text()), page);
}

TEST_F(object_dialogs_in_window, activex_puts_the_answer_in_coloured_and_cancel_records_nothing) {
    const std::string page = "<body></body>";
    editor.set_text(page);
    editor.set_selection({6, 0});
    coloured.clear();
    // Kept for comparison: after Cancel the newest record has to be the same one.
    const std::string undo = newest_undo();
    bool acted = false;
    testing::act_in_modal<frmControls>([](frmControls& d) {
        // The field is filled in before Cancel, to show that an entry already made is dropped.
        child<QLineEdit>(d, "txtclsid").setText(QStringLiteral("{01234567-89AB-CDEF-0123-456789ABCDEF}"));
        child<QPushButton>(d, "cmdcancel").click();
    }, acted);
    click("mnuactivecomponent");
    ASSERT_TRUE(acted);
    EXPECT_EQ(std::string(editor.text()), page);
    EXPECT_EQ(newest_undo(), undo);
    EXPECT_TRUE(coloured.empty());

    // Without this reset the flag from the first run would satisfy the ASSERT below even if the
    // second dialog never came up.
    acted = false;
    testing::act_in_modal<frmControls>([](frmControls& d) {
        child<QLineEdit>(d, "txtclsid").setText(QStringLiteral("{01234567-89AB-CDEF-0123-456789ABCDEF}"));
        child<QPushButton>(d, "cmdok").click();
    }, acted);
    click("mnuactivecomponent");
    ASSERT_TRUE(acted);
    // The braces typed around the id are taken off and "clsid:" is put in front.
    const std::string element = "<object classid=\"clsid:01234567-89AB-CDEF-0123-456789ABCDEF\">\r\n</object>";
    EXPECT_EQ(std::string(editor.text()), "<body>" + element + "</body>");
    EXPECT_EQ(coloured, (std::vector<text_range>{{6, element.size()}}));
    EXPECT_EQ(newest_undo(), "Before Insert Activex Component");
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(std::string(editor.text()), page);
    // Unlike the applet test, this one never saves the page, and the command still has nothing to
    // ask.
    EXPECT_TRUE(prompts.asked().empty());
}

}  // namespace
}  // namespace dravik
