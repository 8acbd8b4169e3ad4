// The colouring through the real code editor: the same styles as in memory, the looks in
// Scintilla's styles, and the visible reach from the control's own metrics.
#include "platform/ui/code_editor.h"
#include "platform/twips.h"
#include "../syntax_colouring_fixture.h"

namespace dravik {
namespace {

using colouring_in_the_code_editor = testing::colouring_fixture<code_editor>;

TEST_F(colouring_in_the_code_editor, a_range_gets_its_styles_and_looks_and_keeps_the_selection) {
    open("<a href='x.html' target=_top>go</a>\r\n<b>x</b>");
    // Set before colouring, across the end of "go" and the start of its closing tag, so that
    // styling which moved the selection would be noticed.
    editbox.set_selection({30, 2});
    colours.set_color_syntax_range(1, 41);
    // One mark stands for each character. The "<" at offset 0 is coloured although the range
    // starts with 1, while the closing tag at offsets 41 to 44 lies past the end and keeps its
    // mark.
    EXPECT_EQ(pattern(), "aaaaaaaa========aaaaaaaa====a..aaaa..bbb.####");
    EXPECT_EQ(editbox.selection(), (text_range{30, 2}));
    EXPECT_EQ(editbox.look(text_styles::attribute_value), (text_look{0x0000FF, false, true, false}));
    EXPECT_TRUE(editbox.look(text_styles::tag(dictionary->findtag("b"))).bold);
}

TEST_F(colouring_in_the_code_editor, visible_colouring_reaches_as_far_as_the_control_height_in_twips_allows) {
    std::string text;
    for (int line = 0; line < 400; ++line) text += "<b>x</b>\r\n";
    open(text);
    editbox.resize(300, 40);
    editbox.set_first_visible_line(3);
    colours.colorize_visible();
    const auto reach = static_cast<std::size_t>(static_cast<int>(pixels_to_twips(40)) / editbox.line_height());
    ASSERT_LT(3 + reach, 399u) << "the text must be longer than the reach";
    EXPECT_EQ(editbox.style_at(editbox.line_start(2)), testing::untouched);
    EXPECT_NE(editbox.style_at(editbox.line_start(3)), testing::untouched);
    // Four characters into the line is the closing tag, so the last line is coloured beyond its
    // first tag.
    EXPECT_NE(editbox.style_at(editbox.line_start(3 + reach) + 4), testing::untouched);
    EXPECT_EQ(editbox.style_at(editbox.line_start(3 + reach + 1)), testing::untouched);
}

}  // namespace
}  // namespace dravik
