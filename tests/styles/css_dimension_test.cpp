/*
 * Pins the declarations for height, width and line height, the preview page that shows them, and
 * the combo box entries. The line ends depend on the value: "auto" as a height or width is
 * followed by one, while lengths and every line height are followed by two. In the preview the
 * size goes on the picture and the line height on the block of text lines below it.
 */
#include "styles/css_dimension.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(add_dimension_css, ends_auto_with_one_line_end_and_lengths_and_line_heights_with_two) {
    struct dimension_case {
        const char* name;
        dimension_fields fields;
        std::string expected;
    };
    // The fields stand in the order height, width, line height. A line height without a usable
    // unit stays a bare number, because CSS reads 1.5 as a multiple of the font size and 1.5px
    // would be a far smaller distance. Height and width have no such meaning, so there 100 becomes
    // 100px.
    const dimension_case cases[] = {
        {"untouched", {}, ""},
        {"height in pixels", {{"100", "pixels"}, {}, {}}, "height:100px;\r\n\r\n"},
        {"untouched unit gives pixels", {{"100", "", false}, {}, {}}, "height:100px;\r\n\r\n"},
        {"untouched line height stays a plain multiple", {{}, {}, {"1.5", "", false}}, "line-height:1.5;\r\n\r\n"},
        {"auto height and a width", {{"auto", ""}, {"50", "%"}, {}}, "height:auto;\r\nwidth:50%;\r\n\r\n"},
        {"keyword test counts letter case", {{"Auto", "pixels"}, {}, {}}, "height:Autopx;\r\n\r\n"},
        {"unit typed by hand that names no CSS unit gives pixels", {{}, {"3", "px"}, {}}, "width:3px;\r\n\r\n"},
        {"line height keyword", {{}, {}, {"normal", "pixels"}}, "line-height:normal;\r\n\r\n"},
        {"line height prompt", {{}, {}, {"number", ""}}, "line-height:number;\r\n\r\n"},
        {"line height auto", {{}, {}, {"auto", "points"}}, "line-height:auto;\r\n\r\n"},
        {"line height with a unit", {{}, {}, {"1.5", "em-font size"}}, "line-height:1.5em;\r\n\r\n"},
        {"bare line height", {{}, {}, {"1.5", ""}}, "line-height:1.5;\r\n\r\n"},
        {"every field", {{"1", "inches"}, {"auto", "%"}, {"2", "points"}}, "height:1in;\r\n\r\nwidth:auto;\r\nline-height:2pt;\r\n\r\n"},
    };
    for (const dimension_case& c : cases) EXPECT_EQ(add_dimension_css("p {\r\n", c.fields), "p {\r\n" + c.expected) << c.name;
}

TEST(dimension_preview_page, puts_the_size_on_the_picture_and_the_line_height_on_the_lines) {
    // The width is left empty, so the picture's style holds the height alone, with both of its
    // line ends inside the attribute.
    EXPECT_EQ(dimension_preview_page({{"10", "pixels"}, {}, {"2", ""}}, "/p/"),
              "<!DOCTYPE html>\r\n<html><body>This image has the height and width that you have chosen.<img style=\"height:10px;\r\n\r\n\" "
              "src=\"/p/basic/preview/css_background.jpg\"><div style=\"line-height:2;\r\n\r\n\"> These lines do have the "
              "line height that you have defined.<br>This is the first line<br>This is the second line<br>This is the "
              "third line<br></div></body></html>");
}

TEST(dimension_lists, give_the_units_no_empty_entry) {
    const std::vector<css_value_list> lists = dimension_lists();
    ASSERT_EQ(lists.size(), 6u);
    EXPECT_EQ(lists[0].entries, (std::vector<std::string_view>{"", "auto"}));
    EXPECT_EQ(lists[2].entries, (std::vector<std::string_view>{"normal", "number"}));
    EXPECT_EQ(lists[5].control, "cmbdim_lheightm");
    // Nine units with "%" in front, since there is no empty entry ahead of them.
    EXPECT_EQ(lists[5].entries.size(), 9u);
    EXPECT_EQ(lists[5].entries.front(), "%");
}

}  // namespace
}  // namespace dravik
