// Form > Form, Form > Image Field and the toolbar's Textfield button in the main window: the real
// wizards over the shown document, the image field's Source from the real image picker with only
// its Image tab, the markup coloured alone and undone in one step.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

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
using testing::modal_step;

// Inserts form markup through the real wizards and compares the editor's text, the newest undo
// entry and, for the whole form, the coloured range. Each test lists the windows it expects as
// modal steps, starts the command from the menu or the toolbar, and checks the outcome after the
// command has returned, by which time every dialog is closed. A step that clicks a browse button
// is still running while the step for the picker runs inside it, so steps are listed in the order
// the windows open, not the order they close.
struct form_builders_in_window : testing::colour_noting_window_fixture {
    // Clicks the Form menu's item `key` and runs `steps` in the windows it opens.
    void form_menu(const char* key, std::vector<modal_step> steps) {
        // Taken before the move below, which leaves the vector with no size to rely on.
        const std::size_t count = steps.size();
        testing::modal_steps driver(std::move(steps));
        menu_bar_model& model = window.bars().SmartMenuXP2;
        // The driver must already exist here: the dialogs open and close inside trigger(), and the
        // count after it shows whether each listed window really came up.
        window.menu_views().view(menu_bar_id::SmartMenuXP2).action_at(model.position_of(key))->trigger();
        EXPECT_EQ(driver.acted(), count);
    }
    code_editor& editor() { return window.documents_area().editor(); }
};

TEST_F(form_builders_in_window, form_form_inserts_an_email_form_coloured_and_one_undo_takes_it_back) {
    editor().set_text("<body></body>");
    editor().set_selection({6, 0});
    // Setting up the text may have noted ranges of its own; clearing them leaves only what the
    // insertion colours.
    coloured.clear();
    form_menu("mnuform", {{"ins_form", [](QDialog& d) {
                               child<QCheckBox>(d, "chk_email_form").setChecked(true);
                               child<QLineEdit>(d, "txt_email").setText("a@b.c");
                               child<QPushButton>(d, "cmdok").click();
                           }}});
    const std::string form = "<form action=\"mailto:a@b.c\" method=\"post\" enctype=\"text/plain\" ></form>";
    EXPECT_EQ(std::string(editor().text()), "<body>" + form + "</body>");
    // A range is start and length. "<body>" takes offsets 0 to 5, so the form starts at 6, and the
    // closing "</body>" lies outside the range.
    EXPECT_EQ(coloured, (std::vector<text_range>{{6, form.size()}}));
    EXPECT_EQ(newest_undo(), "Before Insert Form");
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(std::string(editor().text()), "<body></body>");
}

TEST_F(form_builders_in_window, the_image_fields_source_comes_from_the_image_picker_showing_its_image_tab_alone) {
    editor().set_text("");
    // Three steps for two kinds of window: the first Browse click uses the picker step that
    // answers "b.gif", the second uses the one that cancels. Swapping the two picker steps would
    // leave the source without "b.gif" at the first check.
    form_menu("mnuformimage",
              {{"ins_form_obj",
                [](QDialog& d) {
                    EXPECT_EQ(child<QTreeWidget>(d, "tvobj").currentItem()->text(0), "Image");
                    child<QLineEdit>(d, "txtimgname").setText("go");
                    child<QPushButton>(d, "cmdbrowse").click();
                    // The picker has closed by the time click() returns, so its answer can be read
                    // at once.
                    EXPECT_EQ(child<QLineEdit>(d, "txtimgsrc").text(), "b.gif");
                    child<QPushButton>(d, "cmdbrowse").click();
                    EXPECT_EQ(child<QLineEdit>(d, "txtimgsrc").text(), "b.gif") << "a cancelled pick keeps it";
                    child<QPushButton>(d, "cmdok").click();
                }},
               {"insimg",
                [](QDialog& picker) {
                    auto& tabs = child<QTabWidget>(picker, "SSTab1");
                    EXPECT_TRUE(tabs.isTabVisible(0));
                    for (int t = 1; t < 4; ++t) EXPECT_FALSE(tabs.isTabVisible(t)) << t;
                    child<QLineEdit>(picker, "txt_img_url").setText("b.gif");
                    child<QPushButton>(picker, "cmd_ok").click();
                }},
               {"insimg", [](QDialog& picker) { child<QPushButton>(picker, "cmd_cancel").click(); }}});
    EXPECT_EQ(std::string(editor().text()), "<input name=\"go\" type=\"image\" src=\"b.gif\" >");
    EXPECT_EQ(newest_undo(), "Before Insert Image Field");
}

TEST_F(form_builders_in_window, the_textfield_button_opens_the_element_wizard_on_text) {
    editor().set_text("");
    QToolButton* button = nullptr;
    // The button is found by its tooltip, so the test does not depend on its place in the toolbar.
    // The highest index is included, an index may have no button, and the loop ends at the first
    // match.
    for (int b = 0; b <= toolbar_highest_index && !button; ++b) {
        QToolButton* candidate = window.surface().toolbar().button(b);
        if (candidate && candidate->toolTip() == QStringLiteral("Textfield")) button = candidate;
    }
    ASSERT_NE(button, nullptr);
    bool acted = false;
    testing::modal_steps driver({{"ins_form_obj", [&acted](QDialog& d) {
                                      acted = true;
                                      EXPECT_EQ(child<QTreeWidget>(d, "tvobj").currentItem()->text(0), "Text");
                                      // isHidden() asks about the panel's own state, whereas
                                      // isVisible() would also depend on its parents being shown.
                                      EXPECT_FALSE(child<QWidget>(d, "frmtextgen").isHidden());
                                      child<QLineEdit>(d, "txttextname").setText("q");
                                      child<QPushButton>(d, "cmdok").click();
                                  }}});
    button->click();
    // The checks inside the step count only if it ran; without this flag a button that opened
    // nothing would be noticed only through the text.
    EXPECT_TRUE(acted);
    EXPECT_EQ(std::string(editor().text()), "<input name=\"q\" type=\"text\" >");
    EXPECT_EQ(newest_undo(), "Before Insert Text Field");
}

}  // namespace
}  // namespace dravik
