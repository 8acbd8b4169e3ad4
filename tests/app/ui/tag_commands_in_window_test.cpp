// The Edit menu's tag commands and the quoting of attribute values in the main window, on its
// real code editor with its colouring and Undo menu.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>

#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "shell/ui/menu_bar_views.h"

namespace dravik {
namespace {

// Both tests load a short page into the window's editor, place the caret, start commands and
// compare text, selection and colours at exact offsets. A selection is a start and a length, so
// length 0 is a bare caret. The last undo in each has to bring back the text as it was loaded.
struct tag_commands_in_window : testing::main_window_fixture {
    code_editor& editor() { return window.documents_area().editor(); }
    std::string text() { return std::string(editor().text()); }
};

TEST_F(tag_commands_in_window, the_edit_menu_moves_between_selects_and_moves_tags) {
    editor().set_text("<p>x<br>y</p>");
    // The closing p tag starts at 9 and the opening one at 0, and each move lands one past the
    // "<", at 10 and at 1. From a caret inside br the whole paragraph is selected, 13 characters.
    editor().set_selection({0, 0});
    click("mnuend");
    EXPECT_EQ(editor().selection(), (text_range{10, 0}));
    click("mnustart");
    EXPECT_EQ(editor().selection(), (text_range{1, 0}));
    editor().set_selection({6, 0});
    click("mnuselecttag");
    EXPECT_EQ(editor().selection(), (text_range{0, 13}));

    editor().set_text("x<b>abc</b>y");
    editor().set_selection({2, 0});
    click("mnumoveright");
    EXPECT_EQ(text(), "xabc</b><b>y");
    // The b tag moves from 1 to 8 and the caret keeps its place in it, going from 2 to 9.
    EXPECT_EQ(editor().selection(), (text_range{9, 0}));
    EXPECT_EQ(editor().style_at(8), editor().style_at(4)) << "the moved tag is coloured as the tag it passed";
    EXPECT_NE(editor().style_at(8), text_styles::plain);
    EXPECT_EQ(newest_undo(), "Before Move Tag Right");
    click("mnuundo1");
    EXPECT_EQ(text(), "x<b>abc</b>y");
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(tag_commands_in_window, quoting_by_name_rewrites_the_page_as_one_undo_step) {
    editor().set_text("<td width=10 height='20'>x<a x=></a></td>");
    editor().set_selection({5, 0});
    window.commands().run("mnuquote1_click");
    EXPECT_EQ(text(), "<td width=\"10\" height=\"20\">x<a x=\"\"></a></td>");
    EXPECT_EQ(editor().selection(), (text_range{0, 0}));
    EXPECT_NE(editor().style_at(14), text_styles::plain) << "the visible lines are coloured";
    click("mnuundo1");
    EXPECT_EQ(text(), "<td width=10 height='20'>x<a x=></a></td>");
}

}  // namespace
}  // namespace dravik
