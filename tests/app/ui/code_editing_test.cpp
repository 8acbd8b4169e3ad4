// The main window's code editor with its key handling, colouring, gutter, caret status and
// Go to Line wired in.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QTest>

#include "editor/ui/caret_status_label.h"
#include "editor/ui/document_area.h"
#include "editor/ui/editbox_handling.h"
#include "editor/ui/line_number_gutter.h"
#include "platform/ui/code_editor.h"
#include "platform/ui/qt_colour.h"

namespace dravik {
namespace {

struct code_editing : testing::main_window_fixture {
    code_editor& editor() { return window.documents_area().editor(); }
    void type(const char* text) { QTest::keyClicks(&editor(), text); }
};

TEST_F(code_editing, start_up_shows_the_caret_status_and_the_gutter_with_a_red_first_line) {
    const caret_status_label& status = window.code_editing().caret_label();
    EXPECT_EQ(status.text(), QStringLiteral(" Ln:1 Col:1"));
    EXPECT_EQ(status.palette().color(QPalette::Window), to_qcolor(window.preferences().dialog_back_color()))
        << "the dialog look reaches the caret status";
    EXPECT_EQ(window.documents_area().gutter().palette().color(QPalette::Window),
              to_qcolor(window.preferences().colours().gutter_back));
    const std::vector<gutter_row> rows = window.documents_area().gutter().rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), (gutter_row{1, rows.front().y, gutter_mark::caret, 0}));
}

TEST_F(code_editing, a_typed_character_takes_the_colour_of_the_tag_it_goes_into) {
    editor().set_text("");
    type("<table x");
    const int table = make_builtin_tag_dictionary()->findtag("table");
    EXPECT_EQ(editor().style_at(7), text_styles::tag(table)) << "typed inside <table ";
    EXPECT_EQ(editor().style_at(0), text_styles::tag(table)) << "the tag is coloured as it is typed";
    EXPECT_NE(editor().look(text_styles::tag(table)), editor().look(text_styles::plain));

    editor().set_selection({editor().length(), 0});
    type(">ab");
    EXPECT_EQ(editor().style_at(9), text_styles::plain) << "outside any tag";
    EXPECT_EQ(editor().style_at(10), text_styles::plain);
}

TEST_F(code_editing, go_to_line_from_the_edit_menu_moves_the_caret_and_repaints_the_gutter) {
    prompts.answer_input("5");
    click("mnugo_to_linenumber");
    EXPECT_EQ(editor().selection(), (text_range{editor().line_start(4), 0}));
    const std::vector<gutter_row> rows = window.documents_area().gutter().rows();
    EXPECT_EQ(rows.at(4).mark, gutter_mark::caret);
    EXPECT_EQ(window.code_editing().caret_label().text(), QStringLiteral(" Ln:1 Col:1"))
        << "the command leaves the status to the next key or click";

    prompts.answer_input("99999999999").answer_message(message_answer::ok);
    click("mnugo_to_linenumber");
    ASSERT_EQ(prompts.asked().size(), 3u);
    EXPECT_EQ(prompts.asked()[2].text, "Error in sub SmartMenuXP1_Click !");
    EXPECT_EQ(editor().selection(), (text_range{editor().line_start(4), 0}));
}

}  // namespace
}  // namespace dravik
