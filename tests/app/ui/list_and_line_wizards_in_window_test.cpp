// Insert > List > List Helper, the toolbar's List Helper button and Insert > Dotted Line in the main
// window: the real wizards over the shown document, each insertion one undo step.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <filesystem>

#include "builders/ui/frmdotline.h"
#include "builders/ui/listfrm.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "shell/toolbar_buttons.h"
#include "shell/ui/insert_toolbar.h"
#include "shell/ui/main_surface.h"
#include "support/temp_folder.h"
#include "support/act_in_modal.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;

// Adds nothing to the window fixture; it only groups these tests under a suite name of their own.
struct wizards_in_window : testing::main_window_fixture {
};

// The selection goes into the wizard as lines and comes back as list items. The wizard is answered
// from inside its modal run, and everything about the page is checked once it has closed.
TEST_F(wizards_in_window, list_helper_puts_the_list_in_place_of_the_selection_as_one_undo_step) {
    code_editor& editor = window.documents_area().editor();
    const std::string page = "<body><b>one</b>\r\ntwo</body>";
    editor.set_text(page);
    // The selection starts after the six characters of "<body>" and covers "<b>one</b>" (10), CR
    // LF (2) and "two" (3), 15 in all.
    editor.set_selection({6, 15});
    bool acted = false;
    testing::act_in_modal<listfrm>([](listfrm& wizard) {
        QPlainTextEdit& lines = child<QPlainTextEdit>(wizard, "txtlist");
        // QPlainTextEdit gives its lines back separated by a bare LF, whatever line ends the page
        // has.
        EXPECT_EQ(lines.toPlainText(), QStringLiteral("<b>one</b>\ntwo"));
        EXPECT_TRUE(child<QLabel>(wizard, "lbl_lines_are_text").text().contains(QStringLiteral("written as text")));
        // The selected line left as it was keeps its markup; a typed line is text.
        lines.moveCursor(QTextCursor::End);
        // The cursor was moved to the end first, so this extends the second line to "two
        // <i>3</i>". That line is then written with its brackets escaped, while the untouched
        // first line keeps its bold tags.
        lines.insertPlainText(QStringLiteral(" <i>3</i>"));
        child<QPushButton>(wizard, "cmdok").click();
    }, acted);
    click("mnulistfrm");
    ASSERT_TRUE(acted);
    // The list is written with CR LF between its lines and none after "</ul>", so "</body>"
    // follows directly.
    EXPECT_EQ(std::string(editor.text()),
              "<body><ul type=\"disc\">\r\n<li><b>one</b></li>\r\n<li>two &lt;i&gt;3&lt;/i&gt;</li>\r\n</ul></body>");
    EXPECT_EQ(newest_undo(), "Before Insert List");
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(std::string(editor.text()), page);
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(wizards_in_window, the_list_helper_button_opens_it_and_cancel_changes_nothing) {
    code_editor& editor = window.documents_area().editor();
    const std::string page(editor.text());
    QToolButton* button = nullptr;
    // The button is looked up by tooltip; indexes without a button are passed over, and the first
    // match ends the loop.
    for (int b = 0; b <= toolbar_highest_index && !button; ++b)
        if (QToolButton* candidate = window.surface().toolbar().button(b); candidate && candidate->toolTip() == "List Helper")
            button = candidate;
    ASSERT_NE(button, nullptr);
    bool acted = false;
    // Cancel is the wizard's only input here, so any change to the text would come from merely
    // opening it.
    testing::act_in_modal<listfrm>([](listfrm& wizard) { child<QPushButton>(wizard, "cmdcancel").click(); }, acted);
    button->click();
    ASSERT_TRUE(acted);
    EXPECT_EQ(std::string(editor.text()), page);
}

// The wizard has two results, an image file in the chosen folder and markup in the page, and both
// are checked. The undo is compared with the page's text.
TEST_F(wizards_in_window, dotted_line_writes_its_images_and_inserts_the_line) {
    // A folder apart from the fixture's own, so that an image found in it was put there by the
    // wizard.
    testing::temp_folder out;
    code_editor& editor = window.documents_area().editor();
    editor.set_text("<p></p>");
    editor.set_selection({3, 0});
    bool acted = false;
    testing::act_in_modal<frmdotline>([&out](frmdotline& wizard) {
        // The folder is set before OK, because pressing OK is what writes the image and inserts
        // the markup.
        child<QLineEdit>(wizard, "txtdoth_imgdir").setText(QString::fromStdString(out.path()));
        child<QPushButton>(wizard, "cmdok").click();
    }, acted);
    click("mnudottedline");
    ASSERT_TRUE(acted);
    // In the markup the "#" of the file name is written as %23, since a plain "#" in a URL starts
    // a fragment. The file on disk, checked next, keeps the "#".
    EXPECT_NE(std::string(editor.text()).find("<td background=\"dot_%23404040.bmp\" width=\"100\">"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(out.file("dot_#404040.bmp")));
    EXPECT_EQ(newest_undo(), "Before Insert Line");
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(std::string(editor.text()), "<p></p>");
}

}  // namespace
}  // namespace dravik
