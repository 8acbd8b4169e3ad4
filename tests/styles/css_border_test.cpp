/*
 * Pins the text that border settings append to an open rule: the widths of all sides come first,
 * then the colours, then the styles. Each group is written bottom, top, left, right, while the
 * field arrays are indexed top, bottom, left, right, so the first two swap places between input
 * and output.
 */
#include "styles/css_border.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

// These values index the widths, colors and styles arrays and must keep the order of those arrays.
enum side { top, bottom, left, right };

TEST(add_border_css, writes_widths_then_colours_then_styles_bottom_first) {
    struct border_case {
        const char* name;
        border_fields fields;
        std::string expected;
    };
    // Fills one width and leaves the other eleven settings empty, so the expected text is a single
    // line.
    const auto width = [](side at, css_length_field field) {
        border_fields fields;
        fields.widths[at] = std::move(field);
        return fields;
    };
    border_fields every;
    const char* side_values[] = {"t", "b", "l", "r"};
    // Each value carries the letter of its side, so index 1 must come out as
    // border-bottom-width:1bpx and a mixed-up side would show.
    for (std::size_t s = 0; s < 4; ++s) {
        every.widths[s] = {std::string("1") + side_values[s], "pixels"};
        every.colors[s] = std::string("c") + side_values[s];
        every.styles[s] = std::string("s") + side_values[s];
    }
    // A width and a colour without a style must not bring in a style line.
    border_fields width_and_colour = width(left, {"thick", ""});
    width_and_colour.colors[left] = "red";
    const border_case cases[] = {
        {"untouched", {}, ""},
        {"width with its unit", width(bottom, {"2", "pixels"}), "border-bottom-width:2px;\r\n"},
        {"width with the empty unit entry takes pixels", width(bottom, {"2", ""}), "border-bottom-width:2px;\r\n"},
        {"width keyword ignores the unit", width(top, {"thin", "pixels"}), "border-top-width:thin;\r\n"},
        {"keyword test counts letter case", width(top, {"Thin", "pixels"}), "border-top-width:Thinpx;\r\n"},
        {"no default style", width_and_colour, "border-left-width:thick;\r\nborder-left-color:red;\r\n"},
        {"all twelve",
         every,
         "border-bottom-width:1bpx;\r\nborder-top-width:1tpx;\r\nborder-left-width:1lpx;\r\nborder-right-width:1rpx;\r\n"
         "border-bottom-color:cb;\r\nborder-top-color:ct;\r\nborder-left-color:cl;\r\nborder-right-color:cr;\r\n"
         "border-bottom-style:sb;\r\nborder-top-style:st;\r\nborder-left-style:sl;\r\nborder-right-style:sr;\r\n"},
    };
    for (const border_case& c : cases) EXPECT_EQ(add_border_css("p {\r\n", c.fields), "p {\r\n" + c.expected) << c.name;
}

}  // namespace
}  // namespace dravik
