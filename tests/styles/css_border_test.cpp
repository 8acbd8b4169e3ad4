#include "styles/css_border.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

enum side { top, bottom, left, right };

TEST(add_border_css, writes_widths_then_colours_then_styles_bottom_first) {
    struct border_case {
        const char* name;
        border_fields fields;
        std::string expected;
    };
    const auto width = [](side at, css_length_field field) {
        border_fields fields;
        fields.widths[at] = std::move(field);
        return fields;
    };
    border_fields every;
    const char* side_values[] = {"t", "b", "l", "r"};
    for (std::size_t s = 0; s < 4; ++s) {
        every.widths[s] = {std::string("1") + side_values[s], "pixels"};
        every.colors[s] = std::string("c") + side_values[s];
        every.styles[s] = std::string("s") + side_values[s];
    }
    border_fields width_and_colour = width(left, {"thick", ""});
    width_and_colour.colors[left] = "red";
    const border_case cases[] = {
        {"untouched", {}, ""},
        {"width with its unit", width(bottom, {"2", "pixels"}), "border-bottom-width:2px;\r"},
        {"width with the empty unit entry takes pixels", width(bottom, {"2", ""}), "border-bottom-width:2px;\r"},
        {"width keyword ignores the unit", width(top, {"thin", "pixels"}), "border-top-width:thin;\r"},
        {"keyword test counts letter case", width(top, {"Thin", "pixels"}), "border-top-width:Thinpx;\r"},
        {"no default style", width_and_colour, "border-left-width:thick;\rborder-left-color:red;\r"},
        {"all twelve",
         every,
         "border-bottom-width:1bpx;\rborder-top-width:1tpx;\rborder-left-width:1lpx;\rborder-right-width:1rpx;\r"
         "border-bottom-color:cb;\rborder-top-color:ct;\rborder-left-color:cl;\rborder-right-color:cr;\r"
         "border-bottom-style:sb;\rborder-top-style:st;\rborder-left-style:sl;\rborder-right-style:sr;\r"},
    };
    for (const border_case& c : cases) EXPECT_EQ(add_border_css("p {\r", c.fields), "p {\r" + c.expected) << c.name;
}

}  // namespace
}  // namespace dravik
