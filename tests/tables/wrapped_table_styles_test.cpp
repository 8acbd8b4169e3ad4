/*
 * Checks the table styles that wrap the user's table in outer ones. Each function takes the
 * wizard's settings by reference and returns the finished HTML with a record of the settings it
 * changed. The HTML is compared with golden files or by its opening tags, and the settings are
 * read back afterwards, since a style may adjust some fields but must leave the user's width and
 * an empty rows field alone.
 */
#include "tables/wrapped_table_styles.h"

#include <gtest/gtest.h>

#include "support/golden_file.h"
#include "tables/table_fixtures.h"

namespace dravik {
namespace {

using testing::crlf_lines;
using testing::matches_golden_file;

TEST(thin_border, wraps_a_full_width_table_of_zero_spacing_and_keeps_the_users_width) {
    table_wizard_settings s;
    s.txtthinb_bc = "#000080";
    // Values other than zero, so the zeros expected below must come from the style.
    s.Text1[spacing_field] = "5";
    s.Text1[border_field] = "3";
    const table_markup made = calculate_thin_border_html(s);
    EXPECT_TRUE(matches_golden_file(made.html, "tables/thin_border.html"));
    EXPECT_EQ(s.Text1[width_field], "75");
    EXPECT_EQ(s.Combo1, "Percent");
    for (const std::size_t field : {spacing_field, padding_field, border_field}) {
        EXPECT_EQ(s.Text1[field], "0") << field;
        EXPECT_TRUE(testing::was_changed(made, s.Text1[field])) << field;
    }
    EXPECT_EQ(s.txttablebc, "#FFFFFF");
    EXPECT_FALSE(testing::was_changed(made, s.Text1[width_field]));
}

TEST(thin_border, a_pixel_width_goes_to_the_wrapper_and_the_table_inside_stays_full_width) {
    const struct {
        const char* name;
        table_markup (*style)(table_wizard_settings&);
        const char* wrapper_start;
    } cases[] = {{"thin border", calculate_thin_border_html, R"(<table width="400" border="0")"},
                 {"stripes", calculate_stripes_html, R"(<table border="0" cellpadding="0" cellspacing="0" width="400">)"}};
    // The wrapper takes the 400 pixels while the inner table fills it at 100%, and the settings
    // must still say 400 afterwards.
    for (const auto& c : cases) {
        table_wizard_settings s;
        s.Text1[width_field] = "400";
        s.Combo1 = "Pixels";
        const std::string html = c.style(s).html;
        EXPECT_EQ(html.rfind(c.wrapper_start, 0), 0u) << c.name;
        EXPECT_NE(html.find(R"(<table width = "100%")"), std::string::npos) << c.name;
        EXPECT_EQ(s.Text1[width_field], "400") << c.name;
        EXPECT_EQ(s.Combo1, "Pixels") << c.name;
    }
}

TEST(artistic2, its_initial_texts_caption_the_top_row_and_colour_the_borders_black) {
    table_wizard_settings s;
    EXPECT_TRUE(matches_golden_file(calculate_artistic2_html(s).html, "tables/artistic2.html"));
}

TEST(stripes, an_empty_outer_colour_gives_empty_values_on_the_outer_stripes) {
    table_wizard_settings s;
    EXPECT_TRUE(matches_golden_file(calculate_stripes_html(s).html, "tables/stripes.html"));
}

TEST(inner_thin_border, wraps_the_table_as_it_stands_in_two_tables) {
    table_wizard_settings s;
    // Two different colours, so the golden file would show them swapped.
    s.txtinthinb_tbc = "#010101";
    s.txtinthinb_ibc = "#020202";
    const table_wizard_settings before = s;
    const table_markup made = calculate_inner_thin_border_html(s);
    EXPECT_TRUE(matches_golden_file(made.html, "tables/inner_thin_border.html"));
    EXPECT_TRUE(made.changed.empty());
    EXPECT_EQ(s.Text1, before.Text1);
}

TEST(wrapped_styles, an_empty_rows_field_stays_empty_also_when_built_on_a_copy) {
    // Both styles must neither fill in the empty field nor report it as changed.
    for (auto* style : {calculate_thin_border_html, calculate_stripes_html}) {
        table_wizard_settings s;
        s.Text1[rows_field] = "";
        const table_markup made = style(s);
        EXPECT_EQ(s.Text1[rows_field], "");
        EXPECT_FALSE(testing::was_changed(made, s.Text1[rows_field]));
    }
}

}  // namespace
}  // namespace dravik
