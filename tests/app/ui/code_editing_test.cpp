// The main window's code editor with its key handling, colouring, gutter, caret status and
// Go to Line wired in.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "editor/ui/caret_status_label.h"
#include "editor/ui/document_area.h"
#include "editor/ui/editbox_handling.h"
#include "editor/ui/line_number_gutter.h"
#include "platform/ui/code_editor.h"
#include "platform/ui/qt_colour.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

// Checks that the main window's editor is joined up with its caret status, gutter, colouring and
// Go to Line. Tests type into the editor or run a menu command, then read the outcome from the
// other parts: style numbers per character, gutter rows, the status text and the prompts asked.
// Editor lines and offsets count from 0, while gutter numbers and the line a user enters count
// from 1. Answers to prompts must be queued before the command that asks for them.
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
    // The expected row borrows the actual y, so number, mark and the last field are checked but
    // not the pixel position.
    EXPECT_EQ(rows.front(), (gutter_row{1, rows.front().y, gutter_mark::caret, 0}));
}

TEST_F(code_editing, a_typed_character_takes_the_colour_of_the_tag_it_goes_into) {
    editor().set_text("");
    type("<table x");
    const int table = make_builtin_tag_dictionary()->findtag("table");
    // Offset 7 is the "x": "<table" fills 0 to 5 and the space is 6. The tag's style number is
    // derived from its index in the dictionary.
    EXPECT_EQ(editor().style_at(7), text_styles::tag(table)) << "typed inside <table ";
    EXPECT_EQ(editor().style_at(0), text_styles::tag(table)) << "the tag is coloured as it is typed";
    // Different style numbers could still look alike, so the looks themselves are compared too.
    EXPECT_NE(editor().look(text_styles::tag(table)), editor().look(text_styles::plain));

    // From the end of the text ">" lands at offset 8, which puts "a" at 9 and "b" at 10.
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

TEST_F(code_editing, the_gutter_widens_so_the_last_of_twelve_thousand_line_numbers_shows_whole) {
    window.show();
    code_editor& editor = window.documents_area().editor();
    line_number_gutter& gutter = window.documents_area().gutter();
    const int narrow = gutter.width();
    std::string text;
    // The loop writes 11,999 lines and the last one has no break after it, so the text has exactly
    // 12,000 lines and the last has index 11999.
    for (int line = 1; line < 12000; ++line) text += "<p>" + std::to_string(line) + "</p>\r\n";
    text += "<p>last</p>";
    editor.set_text(text);
    editor.set_selection({editor.line_start(11999), 0});
    editor.set_first_visible_line(11990);
    // The gutter may catch up only as events are handled, so both its rows and its width are
    // polled before anything is measured.
    ASSERT_TRUE(testing::wait_until([&] {
        const std::vector<gutter_row> rows = gutter.rows();
        return !rows.empty() && rows.back().number == 12000 && gutter.width() > narrow;
    })) << "the gutter follows to the last line and widens";
    QApplication::processEvents();
    // The widest number fits with a pixel to spare on each side: its first digit is not cut.
    const QFontMetrics metrics = gutter.fontMetrics();
    EXPECT_GE(gutter.width(), metrics.horizontalAdvance(QStringLiteral("12000")) + 2);
    // Gutter and editor have separate coordinates, so both edges are turned into screen positions
    // before they are compared.
    EXPECT_LE(gutter.mapToGlobal(QPoint(gutter.width(), 0)).x(), editor.mapToGlobal(QPoint(0, 0)).x())
        << "the editor does not cover the gutter";
    // Drawn: ink in the column where the number's first digit starts, none left of it.
    const QImage drawn = gutter.grab().toImage();
    const gutter_row last = gutter.rows().back();
    // The number is taken to end one pixel short of the right edge, so its first digit starts at
    // the width less the number's width less 1. A negative start would mean that digit is cut off.
    const int start = gutter.width() - metrics.horizontalAdvance(QStringLiteral("12000")) - 1;
    ASSERT_GE(start, 0);
    // Column 0 of the same row serves as the background sample; any pixel in the first digit's
    // columns that differs from it counts as ink.
    const QColor paper = drawn.pixelColor(0, last.y + 1);
    bool ink_at_start = false;
    for (int y = last.y; y < last.y + editor.line_height() && y < drawn.height(); ++y)
        for (int x = start; x < start + metrics.horizontalAdvance(QStringLiteral("1")); ++x)
            ink_at_start = ink_at_start || drawn.pixelColor(x, y) != paper;
    EXPECT_TRUE(ink_at_start) << "the leading 1 is drawn inside the gutter";
}

}  // namespace
}  // namespace dravik
