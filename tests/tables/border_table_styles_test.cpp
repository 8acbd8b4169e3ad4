/*
 * Checks the markup of the bordered table styles: two-tone, thin line, picture frame and the
 * artistic grids. A test sets up table_wizard_settings, passes them to a calculate function and
 * judges the returned html, either whole against a golden file or line by line after crlf_lines
 * has split it. The thin line calculation also writes to the settings it receives, so its tests
 * look at the settings after the call as well as at the markup. Colours are made-up distinct
 * values where it matters which field ends up in which attribute.
 */
#include "tables/border_table_styles.h"

#include <gtest/gtest.h>

#include "support/golden_file.h"
#include "tables/table_fixtures.h"

namespace dravik {
namespace {

using testing::crlf_lines;
using testing::matches_golden_file;

// Starts with the row end it is placed at, so in the markup it directly follows the last cell's
// closing tag. The colspan is 1 because the tests that search for it set one column.
const std::string separator_1 =
    R"(</tr><tr><td colspan="1"><hr size="1" align="center" width="100%" color="#000000"></td></tr>)";

TEST(two_tone_border, empty_boxes_give_empty_values_and_the_cell_closes_on_the_tables_last_line) {
    table_wizard_settings s;
    EXPECT_TRUE(matches_golden_file(calculate_two_tone_border_html(s).html, "tables/two_tone_border.html"));
}

TEST(two_tone_border, dark_borders_take_right_and_bottom_and_light_ones_left_and_top) {
    table_wizard_settings s;
    s.txtiectbo_lto = "#000001";
    s.txtiectbo_rbo = "#000002";
    s.txtiectbo_lti = "#000003";
    s.txtiectbo_rbi = "#000004";
    s.txtiectb_tbackc = "#000005";
    const std::vector<std::string> lines = crlf_lines(calculate_two_tone_border_html(s).html);
    // Stops the test before lines[2] is read from a shorter answer.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"(<table cellspacing="4" bgcolor="#000005" cellpadding="8" border="3" frame="box" bordercolordark="#000002" bordercolorlight="#000001">)");
    EXPECT_EQ(lines[2], R"(       <td bordercolordark="#000004" bordercolorlight="#000003" align="center" valign="middle">)");
}

TEST(thin_line, three_rows_of_one_column_are_ruled_between_rows_and_the_background_turns_white) {
    table_wizard_settings s;
    s.Text1[rows_field] = "3";
    s.Text1[columns_field] = "1";
    s.Text1[spacing_field] = "0";
    s.Text1[padding_field] = "0";
    s.txtthinbl_lc = "#000000";
    const table_markup made = calculate_thin_border_with_line_html(s);
    EXPECT_TRUE(matches_golden_file(made.html, "tables/thin_line.html"));
    EXPECT_EQ(s.txttablebc, "#FFFFFF");
    // The new colour must be both in the settings and in what the result reports as changed.
    EXPECT_TRUE(testing::was_changed(made, s.txttablebc));
}

TEST(thin_line, separators_follow_every_row_but_the_last) {
    // The expected count is the number of rows less one: 1 row gives 0, 4 rows give 3. The top row
    // is one of the rows asked for, so "2" with a top row gives 1 separator, not 2.
    const struct {
        const char* name;
        const char* rows;
        bool top_row;
        std::size_t separators;
    } cases[] = {{"one row", "1", false, 0}, {"top row and one body row", "2", true, 1}, {"four rows", "4", false, 3}};
    for (const auto& c : cases) {
        table_wizard_settings s;
        s.Text1[rows_field] = c.rows;
        s.Text1[columns_field] = "1";
        s.chktoprow = c.top_row;
        s.txtthinbl_lc = "#000000";
        const std::string html = calculate_thin_border_with_line_html(s).html;
        std::size_t found = 0;
        // Each search starts one character after the last match; starting at the match itself
        // would find it again forever.
        for (std::size_t at = html.find(separator_1); at != std::string::npos; at = html.find(separator_1, at + 1)) ++found;
        EXPECT_EQ(found, c.separators) << c.name;
        if (c.top_row) {
            // The heading row is ruled off too: the separator stands between its last cell and the
            // next row's start.
            EXPECT_NE(html.find("</td>" + separator_1 + "\r\n  <tr>"), std::string::npos) << c.name;
        }
    }
}

TEST(thin_line, an_empty_columns_field_gives_rows_without_cells_and_stays_empty) {
    table_wizard_settings s;
    s.Text1[columns_field] = "";
    s.txtthinbl_lc = "#000000";
    const table_markup made = calculate_thin_border_with_line_html(s);
    EXPECT_NE(made.html.find("\r\n  <tr>\r\n  </tr>\r\n</table>"), std::string::npos) << made.html;
    EXPECT_EQ(s.Text1[columns_field], "");
    // The empty field is neither filled in nor reported as changed, although the markup was made
    // from it.
    EXPECT_FALSE(testing::was_changed(made, s.Text1[columns_field]));
}

TEST(thin_line, a_table_without_any_row_end_comes_back_whole) {
    table_wizard_settings s;
    // With no rows the inner table has no row end for a separator to go to, and the opening tag,
    // the closing tag and the lines of the outer table must still all come out.
    s.Text1[rows_field] = "0";
    s.txtthinbl_lc = "#000000";
    EXPECT_EQ(crlf_lines(calculate_thin_border_with_line_html(s).html),
              (std::vector<std::string>{R"(<table border="0" cellpadding="1" cellspacing="0" bgcolor="#000000">)", "  <tr>",
                                        R"(     <td><table width = "75%" bgcolor="#FFFFFF" >)", "</table>", "      </td>", "   </tr>",
                                        "</table>"}));
}

TEST(picture_frame, the_defaults_frame_an_empty_image_address) {
    const table_wizard_settings s;
    EXPECT_TRUE(matches_golden_file(calculate_picture_frame_html(s).html, "tables/picture_frame.html"));
}

TEST(picture_frame, ignores_the_main_table_size) {
    table_wizard_settings s;
    // 900,000,000 cells would be far too many for a main table, but the frame holds just an image,
    // so the size fields must not make it refuse.
    s.Text1[rows_field] = "30000";
    s.Text1[columns_field] = "30000";
    s.txttpicfr_image = "pics/a b.png";
    const table_markup made = calculate_picture_frame_html(s);
    EXPECT_FALSE(made.refused);
    EXPECT_EQ(crlf_lines(made.html)[6], R"(                     <img src="pics/a b.png" border="0">)");
}

TEST(artistic_table, left_and_right_grids_around_the_main_table) {
    table_wizard_settings s;
    s.txtart_fc = "#111111";
    s.txtart_mc = "#222222";
    s.txtart_sc = "#333333";
    EXPECT_TRUE(matches_golden_file(calculate_artistic_left_html(s).html, "tables/artistic_left.html"));
    EXPECT_TRUE(matches_golden_file(calculate_artistic_right_html(s).html, "tables/artistic_right.html"));
}

TEST(artistic_table, left_and_right_differ_on_exactly_the_mirrored_lines) {
    table_wizard_settings s;
    s.txtart_fc = "#111111";
    const std::vector<std::string> left = crlf_lines(calculate_artistic_left_html(s).html);
    const std::vector<std::string> right = crlf_lines(calculate_artistic_right_html(s).html);
    // The loop below indexes right by the size of left, so unequal lengths must end the test here.
    ASSERT_EQ(left.size(), right.size());
    std::vector<std::size_t> differing;  // line numbers from 1
    for (std::size_t i = 0; i < left.size(); ++i)
        if (left[i] != right[i]) differing.push_back(i + 1);
    const std::size_t table_lines = 9;  // the main table's lines after its first
    std::vector<std::size_t> expected;
    for (const std::size_t grid_line : {3, 4, 5, 7, 8, 9, 12, 18, 21, 26, 41, 44, 47, 49, 52, 53, 54, 56, 57, 58})
        expected.push_back(grid_line <= 24 ? grid_line : grid_line + table_lines);
    EXPECT_EQ(differing, expected);
    // Splitting after the final CR LF leaves one empty entry, which makes the closing tag the last
    // but one.
    EXPECT_EQ(left.back(), "") << "the text ends with CR LF";
    EXPECT_EQ(left[left.size() - 2], "</table>");
    EXPECT_NE(left[5].find("replace_me"), std::string::npos);
}

}  // namespace
}  // namespace dravik
