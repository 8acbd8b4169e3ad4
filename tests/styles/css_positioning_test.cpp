/*
 * Pins the declarations for positioned elements and the combo box entries behind them. The offsets
 * come first as bottom, top, left, right, followed by overflow, vertical alignment and z-index.
 * Offsets and alignment are lengths with keywords of their own, while overflow and z-index are
 * written without a unit.
 */
#include "styles/css_positioning.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(add_positioning_css, writes_offsets_bottom_first_then_overflow_alignment_and_stacking) {
    struct positioning_case {
        const char* name;
        positioning_fields fields;
        std::string expected;
    };
    // Takes a function that fills in the fields, so a case names just those it sets and the rest
    // stay empty.
    const auto with = [](auto set) {
        positioning_fields fields;
        set(fields);
        return fields;
    };
    // "auto" is a keyword for the offsets, "middle" and "text-top" for the alignment, and a
    // keyword drops the unit beside it. Anything else gets one, so -3 with pixels becomes -3px.
    // The last case fills the fields by position, top before bottom, and its numbers show the
    // swap: 2pt for bottom is written ahead of 1px for top.
    const positioning_case cases[] = {
        {"untouched", {}, ""},
        {"starting unit", with([](positioning_fields& f) { f.top = {"10", "%"}; }), "top:10%;\r\n"},
        {"each side by its own unit", with([](positioning_fields& f) {
             f.top = {"10", "pixels"};
             f.left = {"2", "centimeters"};
         }),
         "top:10px;\r\nleft:2cm;\r\n"},
        {"auto ignores the unit", with([](positioning_fields& f) { f.bottom = {"auto", "pixels"}; }), "bottom:auto;\r\n"},
        {"empty unit entry gives pixels", with([](positioning_fields& f) { f.right = {"5", ""}; }), "right:5px;\r\n"},
        {"keyword test counts letter case", with([](positioning_fields& f) { f.top = {"Auto", "pixels"}; }),
         "top:Autopx;\r\n"},
        {"alignment keyword takes no unit", with([](positioning_fields& f) { f.vertical_align = {"middle", "pixels"}; }),
         "vertical-align:middle;\r\n"},
        {"alignment length takes its unit", with([](positioning_fields& f) { f.vertical_align = {"-3", "pixels"}; }),
         "vertical-align:-3px;\r\n"},
        {"overflow and z-index", with([](positioning_fields& f) {
             f.overflow = "hidden";
             f.z_index = "2";
         }),
         "overflow:hidden;\r\nz-index:2;\r\n"},
        {"prompt written as a CSS value", with([](positioning_fields& f) { f.z_index = "<number>"; }),
         "z-index:\\3C number>;\r\n"},
        {"every field", {{"1", "pixels"}, {"2", "points"}, {"3", "inches"}, {"4", "picas"}, "scroll", {"text-top", "%"}, "7"},
         "bottom:2pt;\r\ntop:1px;\r\nleft:3in;\r\nright:4pc;\r\noverflow:scroll;\r\nvertical-align:text-top;\r\nz-index:7;\r\n"},
    };
    for (const positioning_case& c : cases) EXPECT_EQ(add_positioning_css("p {\r\n", c.fields), "p {\r\n" + c.expected) << c.name;
}

TEST(positioning_lists, give_offsets_auto_and_units_an_empty_entry_except_the_alignment_unit) {
    const std::vector<css_value_list> lists = positioning_lists();
    ASSERT_EQ(lists.size(), 12u);
    EXPECT_EQ(lists[0].control, "cmbpostop");
    // The offsets offer one keyword and no empty entry; a length has to be typed.
    EXPECT_EQ(lists[0].entries, (std::vector<std::string_view>{"auto"}));
    EXPECT_EQ(lists[4].control, "cmbpostopm");
    // Ten entries are the nine units and the empty one in front, which gives pixels when chosen.
    EXPECT_EQ(lists[4].entries.size(), 10u);
    EXPECT_EQ(lists[4].entries.front(), "");
    EXPECT_EQ(lists[9].control, "cmbposvalign");
    EXPECT_EQ(lists[9].entries.size(), 9u);
    EXPECT_EQ(lists[10].control, "cmbposvalignm");
    // The alignment unit has no empty entry, so its nine units begin directly with "%".
    EXPECT_EQ(lists[10].entries.size(), 9u);
    EXPECT_EQ(lists[10].entries.front(), "%");
    EXPECT_EQ(lists[11].entries, (std::vector<std::string_view>{"auto", "<number>"}));
}

}  // namespace
}  // namespace dravik
