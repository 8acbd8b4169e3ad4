/*
 * Pins how margin and padding settings become declarations, how the box preview page spreads them
 * over its elements, and which entries the combo boxes offer. Margins are written before paddings,
 * each in the order top, bottom, left, right, which is also the index order of the arrays. The
 * value "auto" is a keyword for margins only; as a padding it is treated like a length and gets a
 * unit.
 */
#include "styles/css_box.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

// The sides in the order the page lists them.
struct box_side {
    // The enum is unscoped so that its values index the arrays without a cast, and it sits in a
    // struct so that the names stay behind box_side::.
    enum index : std::size_t { top, bottom, left, right };
};

TEST(add_box_css, writes_margins_with_their_keyword_then_paddings_without_one) {
    struct box_case {
        const char* name;
        box_fields fields;
        std::string expected;
    };
    // Sets one margin and leaves the other seven fields empty, so a case shows that side alone.
    const auto margin = [](box_side::index at, css_length_field field) {
        box_fields fields;
        fields.margins[at] = std::move(field);
        return fields;
    };
    const auto padding = [](box_side::index at, css_length_field field) {
        box_fields fields;
        fields.paddings[at] = std::move(field);
        return fields;
    };
    box_fields top_and_bottom;
    top_and_bottom.margins[box_side::top] = {"10", "pixels"};
    top_and_bottom.margins[box_side::bottom] = {"auto", "pixels"};
    box_fields all;
    // Margins and paddings get different numbers and units, 1pt against 2%, which keeps the two
    // groups apart in the expected text.
    for (std::size_t s = 0; s < 4; ++s) {
        all.margins[s] = {"1", "points"};
        all.paddings[s] = {"2", "%"};
    }
    const box_case cases[] = {
        {"untouched", {}, ""},
        {"length and auto", top_and_bottom, "margin-top:10px;\r\nmargin-bottom:auto;\r\n"},
        {"empty unit entry takes pixels", margin(box_side::top, {"10", ""}), "margin-top:10px;\r\n"},
        {"keyword test counts letter case", margin(box_side::top, {"Auto", "pixels"}), "margin-top:Autopx;\r\n"},
        {"unit typed into the value", margin(box_side::top, {"10px", "pixels"}), "margin-top:10pxpx;\r\n"},
        {"each side by its own field", margin(box_side::left, {"auto", ""}), "margin-left:auto;\r\n"},
        {"padding knows no keyword", padding(box_side::top, {"auto", "points"}), "padding-top:autopt;\r\n"},
        {"every side",
         all,
         "margin-top:1pt;\r\nmargin-bottom:1pt;\r\nmargin-left:1pt;\r\nmargin-right:1pt;\r\n"
         "padding-top:2%;\r\npadding-bottom:2%;\r\npadding-left:2%;\r\npadding-right:2%;\r\n"},
    };
    for (const box_case& c : cases) EXPECT_EQ(add_box_css("p {\r\n", c.fields), "p {\r\n" + c.expected) << c.name;
}

TEST(box_preview_page, puts_the_margins_on_the_paragraph_and_the_paddings_on_the_first_cell) {
    box_fields fields;
    fields.margins[box_side::top] = {"10", "pixels"};
    fields.paddings[box_side::right] = {"3", "millimeters"};
    const std::string page = box_preview_page(fields);
    // The two positions agree when the first paragraph tag is the one that carries the margins.
    EXPECT_EQ(page.find("<p style=\"margin-top:10px;\r\n\">"), page.find("<p "));
    EXPECT_NE(page.find("<tr><td style=\"padding-right:3mm;\r\n\">This is a table cell"), std::string::npos);
    // Without margins no style attribute on the page begins with one.
    EXPECT_EQ(box_preview_page({}).find("style=\"margin"), std::string::npos);
}

TEST(box_lists, give_each_combo_its_entries_in_order) {
    const std::vector<css_value_list> lists = box_lists();
    ASSERT_EQ(lists.size(), 12u);
    EXPECT_EQ(lists[0].control, "cmbboxmtop");
    EXPECT_EQ(lists[0].entries, (std::vector<std::string_view>{"", "auto", "<Value>"}));
    EXPECT_EQ(lists[11].control, "cmbboxprm");
    // The unit list starts with an empty entry, which counts as pixels when it is chosen with a
    // length.
    EXPECT_EQ(lists[11].entries, (std::vector<std::string_view>{"", "%", "pixels", "centimeters", "inches", "millimeters",
                                                                 "points", "picas", "em-font size", "ex-font x-height"}));
}

}  // namespace
}  // namespace dravik
