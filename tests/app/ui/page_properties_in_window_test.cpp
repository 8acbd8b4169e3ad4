// Document > Page Properties in the main window: the real dialog over the shown page, its
// background Browse through the image picker, and one Undo that gives back the original bytes.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "dialogs/ui/page_properties.h"
#include "dialogs/ui/scrollbar_section.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "shared/ui/dialog_preview.h"
#include "support/event_wait.h"
#include "support/modal_steps.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;

// Runs the page properties dialog over a page set in the editor and compares the complete text it
// leaves behind. The steps for the dialogs are armed before the menu item is triggered, and the
// checks on the page follow once the trigger has returned. The first test covers an existing body
// tag, the nested image picker and undo. The second covers escaping of typed text and what happens
// to the caret when lines are added above it.
struct page_properties_in_window : testing::main_window_fixture {
    code_editor& editor() { return window.documents_area().editor(); }
    std::string text() { return std::string(editor().text()); }
};

TEST_F(page_properties_in_window, document_menu_opens_it_browse_picks_the_background_and_one_undo_restores_the_page) {
    const std::string page = "<html>\r\n<body BGCOLOR=\"red\" leftmargin=\"10\">\r\n</body>\r\n</html>";
    editor().set_text(page);
    // Offset 10 is inside the body tag, which starts at 8, after "<html>" and its line break.
    editor().set_selection({10, 0});
    testing::modal_steps steps({
        {"page_properties",
         [](QDialog& window) {
             auto& dialog = static_cast<page_properties&>(window);
             // The preview gets ready on its own time, so the step waits for it before it touches
             // the fields.
             EXPECT_TRUE(dravik::testing::wait_until([&] { return dialog.scrollbar().preview().ready(); }));
             // The page says "red", and the dialog shows the name as its hex value. That is also
             // the form written back on OK.
             EXPECT_EQ(child<QLineEdit>(dialog, "txtbackcolor").text(), QStringLiteral("#FF0000"));
             child<QLineEdit>(dialog, "txttitle").setText(QStringLiteral("Home"));
             // The click opens the picker, whose step runs before the click returns, so the chosen
             // name can be read on the next line.
             child<QPushButton>(dialog, "cmdbrowse").click();
             EXPECT_EQ(child<QLineEdit>(dialog, "txtbackground").text(), QStringLiteral("back.gif"));
             child<QPushButton>(dialog, "cmdok").click();
         }},
        {"insimg",
         [](QDialog& picker) {
             auto& tabs = child<QTabWidget>(picker, "SSTab1");
             EXPECT_TRUE(tabs.isTabVisible(0));
             // For a background the picker offers its first tab alone; the other three are hidden.
             for (int t = 1; t < 4; ++t) EXPECT_FALSE(tabs.isTabVisible(t)) << t;
             child<QLineEdit>(picker, "txt_img_url").setText(QStringLiteral("back.gif"));
             child<QPushButton>(picker, "cmd_ok").click();
         }},
    });
    const menu_bar_model& model = window.bars().SmartMenuXP2;
    window.menu_views().view(menu_bar_id::SmartMenuXP2).action_at(model.position_of("mnupageprop"))->trigger();
    EXPECT_EQ(steps.acted(), 2u);
    // The page has no head, so the title goes directly after the html tag. The attribute names
    // already in the body tag keep their spelling, and the left margin of 10 comes with an added
    // marginwidth of 10.
    EXPECT_EQ(text(), "<html><title>Home</title>\r\n"
                      "<body BGCOLOR=\"#FF0000\" leftmargin=\"10\" background=\"back.gif\"  marginwidth=\"10\" >\r\n"
                      "</body>\r\n</html>");
    EXPECT_NE(newest_undo().find("Page Properties"), std::string::npos) << newest_undo();
    window.commands().run("mnuundo1_click");
    // Both the added title and the rewritten body tag are undone at once, and the colour is back
    // to the word "red".
    EXPECT_EQ(text(), page);
}

TEST_F(page_properties_in_window, the_title_is_text_the_meta_lines_follow_the_charset_and_the_caret_stays_in_the_body) {
    const std::string page = testing::read_file_bytes(program.folder() + "basic/blank.html");
    // Eight is the length of "<body>" plus its two line break bytes, which puts the caret at the
    // start of the first line in the body.
    const std::size_t body = page.find("<body>\r\n") + 8;
    editor().set_text(page);
    editor().set_selection({body, 0});
    testing::modal_steps steps({
        {"page_properties",
         [](QDialog& dialog) {
             // A title that would end its own element if it were written raw, and an ampersand
             // that needs escaping.
             child<QLineEdit>(dialog, "txttitle").setText(QStringLiteral("Tom & Jerry </title><b>"));
             child<QLineEdit>(dialog, "txtmetadescription").setText(QStringLiteral("about \"us\""));
             child<QPushButton>(dialog, "cmdok").click();
         }},
    });
    const menu_bar_model& model = window.bars().SmartMenuXP2;
    window.menu_views().view(menu_bar_id::SmartMenuXP2).action_at(model.position_of("mnupageprop"))->trigger();
    EXPECT_EQ(steps.acted(), 1u);
    // Inside the attribute a double quote becomes &quot;, as a raw one would end the value early.
    const std::string meta = "<meta name=\"Description\" content=\"about &quot;us&quot;\">\r\n";
    const std::string title = "<title>Tom &amp; Jerry &lt;/title&gt;&lt;b&gt;</title>";
    // The description goes directly behind the charset tag and brings its own line break; the
    // break that already followed the charset comes after it.
    const std::string expected = "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">" + meta + "\r\n" + title +
                                 "\r\n</head>\r\n<body>\r\n\r\n</body>\r\n</html>\r\n";
    EXPECT_EQ(text(), expected);
    // The text above the caret has grown, so the offset is worked out anew in the expected page:
    // the caret keeps its place in the body, not its old number.
    EXPECT_EQ(editor().selection(), (text_range{expected.find("<body>\r\n") + 8, 0}));
}

}  // namespace
}  // namespace dravik
