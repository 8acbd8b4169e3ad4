// Form > Option List and the toolbar's Option List button in the main window: the real wizard and
// option editor over the shown document, the element in place of the selection, coloured alone and
// undone in one step, and a cancel that leaves the page as it was.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "builders/ui/ins_form_list.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "shell/toolbar_buttons.h"
#include "shell/ui/insert_toolbar.h"
#include "shell/ui/main_surface.h"
#include "support/modal_steps.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;
using testing::modal_steps;

// Drives the option-list wizard from the main window, by menu key in the first test and by toolbar
// tooltip in the second. Each test arms a set of modal steps first and then triggers the command,
// so the steps act inside the dialogs while the trigger is still running. The wizard's own button
// opens the option editor, which makes the second step run nested in the first. Afterwards the
// tests compare the page text and the newest undo caption, and the first test also checks the
// ranges noted as coloured.
struct option_list_in_window : testing::colour_noting_window_fixture {
    // An item of the second menu bar, which holds the Form menu.
    void click(const std::string& key) {
        // The model and the view of one bar share positions, so the key is looked up in the model
        // and the position is used on the view.
        menu_bar_model& model = window.bars().SmartMenuXP2;
        window.menu_views().view(menu_bar_id::SmartMenuXP2).action_at(model.position_of(key))->trigger();
    }
    QToolButton* toolbar_button(const QString& tip) {
        // The highest index is included, and an index may have no button, hence the null test
        // before the tooltip is read. With no match the result is null, which the caller must
        // check.
        for (int b = 0; b <= toolbar_highest_index; ++b) {
            QToolButton* candidate = window.surface().toolbar().button(b);
            if (candidate && candidate->toolTip() == tip) return candidate;
        }
        return nullptr;
    }
};

TEST_F(option_list_in_window, form_option_list_replaces_the_selection_colours_it_and_undoes_in_one_step) {
    code_editor& editor = window.documents_area().editor();
    const std::string page = "<p>old</p>\r\n";
    editor.set_text(page);
    // A range is a start and a length: "old" begins at 3, right after "<p>", and is 3 long.
    editor.set_selection({3, 3});
    // Forgets whatever was noted while the page was set up, so the later comparison sees the
    // insertion alone.
    coloured.clear();
    std::string element;
    modal_steps steps({
        {"ins_form_list",
         [&element](QDialog& wizard) {
             child<QLineEdit>(wizard, "txtlistname").setText(QStringLiteral("s"));
             child<QPushButton>(wizard, "cmdinsoption").click();
             // Read after the option editor has closed, so the option "A" is already part of it,
             // and before OK, while the wizard is still open.
             element = static_cast<ins_form_list&>(wizard).calculate_select_html();
             child<QPushButton>(wizard, "cmdok").click();
         }},
        {"ins_form_opt",
         [](QDialog& editor) {
             child<QLineEdit>(editor, "txtopttext").setText(QStringLiteral("A"));
             child<QPushButton>(editor, "cmdok").click();
         }},
    });
    click("mnuformselect");
    ASSERT_EQ(steps.acted(), 2u);
    EXPECT_EQ(element, "<select name=\"s\" >\r\n<option>A</option>\r\n</select>\r\n");
    EXPECT_EQ(std::string(editor.text()), "<p>" + element + "</p>\r\n");
    // One range exactly: it starts where the selection stood and is as long as the element, so the
    // rest of the page was not coloured again.
    EXPECT_EQ(coloured, (std::vector<text_range>{{3, element.size()}}));
    EXPECT_EQ(newest_undo(), "Before Insert Option List");
    // A single undo must bring back the whole page, including the selected text the element
    // replaced.
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(std::string(editor.text()), page);
}

TEST_F(option_list_in_window, the_toolbar_button_opens_it_and_cancel_leaves_the_page_and_records_nothing) {
    code_editor& editor = window.documents_area().editor();
    const std::string page(editor.text());
    const std::string undo = newest_undo();
    QToolButton* button = toolbar_button(QStringLiteral("Option List"));
    ASSERT_NE(button, nullptr);
    modal_steps steps({
        {"ins_form_list",
         [](QDialog& wizard) {
             EXPECT_EQ(wizard.windowTitle(), QStringLiteral("Insert Option List"));
             // Adds a group before cancelling, so the cancel has to discard real content and not
             // just an empty wizard.
             child<QPushButton>(wizard, "cmdinsoptgrp").click();
             child<QPushButton>(wizard, "cmdcancel").click();
         }},
        {"ins_form_opt",
         [](QDialog& editor) {
             child<QLineEdit>(editor, "txtoptgrplabel").setText(QStringLiteral("G"));
             child<QPushButton>(editor, "cmdok").click();
         }},
    });
    button->click();
    ASSERT_EQ(steps.acted(), 2u);
    EXPECT_EQ(std::string(editor.text()), page);
    // The caption is compared with the one read before the dialog opened, since the fixture may
    // already hold an undo entry.
    EXPECT_EQ(newest_undo(), undo);
    EXPECT_TRUE(prompts.asked().empty());
}

}  // namespace
}  // namespace dravik
