/*
 * Checks the HTML that calculate_main_table_html writes for given settings, down to indentation,
 * line ends and attribute order. Two layouts are compared whole with golden files, while the small
 * variations run through one parameterised test in which each case edits freshly made settings and
 * lists the lines expected back. A case states only what differs, so the cases lean on the
 * defaults of two rows, two columns and a width of 75 percent, and changing a default breaks many
 * of them at once. The last tests turn to the rest of the answer: refusal, the changed member and
 * the settings after the call.
 */
#include "tables/main_table_markup.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/golden_file.h"
#include "support/named_case.h"
#include "tables/table_fixtures.h"

namespace dravik {
namespace {

using testing::crlf_lines;
using testing::matches_golden_file;

// Nothing is set before the call, so the golden file records the defaults themselves as well as
// the markup made from them.
TEST(main_table_markup, the_wizard_as_it_opens_gives_the_plain_two_by_two_table) {
    table_wizard_settings settings;
    const table_markup made = calculate_main_table_html(settings);
    EXPECT_FALSE(made.refused);
    EXPECT_TRUE(made.changed.empty());
    EXPECT_TRUE(matches_golden_file(made.html, "tables/main_table_defaults.html"));
}

// Top row, left column and swapped colours are switched on together on a 3 by 3 table, large
// enough to leave body cells beside the left column and below the top row. Their combined nesting
// is compared as a whole file, since the shorter cases below mostly try one feature at a time.
TEST(main_table_markup, a_top_row_a_left_column_and_row_colours_follow_their_own_closing_order) {
    table_wizard_settings s;
    s.Text1[rows_field] = "3";
    s.Text1[columns_field] = "3";
    s.chk_border = true;
    s.chktoprow = true;
    s.cmbaltalignfirst = "center";
    s.txttoprowbgc = "#000000";
    s.txttoprowtc = "#FFFFFF";
    s.cmbtoprowtextstyle = "Bold";
    s.chkleftcolumn = true;
    s.txtleftcol_bc = "#A52A2A";
    s.chkswapcol = true;
    s.txtfirstbc = "#FFFFFF";
    s.txtsecbc = "#770000";
    EXPECT_TRUE(matches_golden_file(calculate_main_table_html(s).html, "tables/main_table_top_row_left_column.html"));
}

// Cases that each pin a few lines of the markup: the settings to change, the lines expected.
struct line_case {
    std::string name;
    // Receives default settings and changes them in place before the table is calculated.
    std::function<void(table_wizard_settings&)> set;
    // Lines without their CRLF. Leading spaces count, and so does the space before the closing
    // bracket of the table tag.
    std::vector<std::string> lines;
};

// Holds no state of its own; it only ties the case type to the test, so that both groups of cases
// below run the same body.
class main_table_lines : public ::testing::TestWithParam<line_case> {};

TEST_P(main_table_lines, gives_exactly_these_lines) {
    table_wizard_settings s;
    GetParam().set(s);
    EXPECT_EQ(crlf_lines(calculate_main_table_html(s).html), GetParam().lines);
}

const std::string cell = "   <td>&nbsp;</td>";
// Cells of a swapping table are indented by seven spaces, against three for a cell of a plain
// table.
const std::string first = R"(       <td bgcolor="#111111">&nbsp;</td>)";
const std::string second = R"(       <td bgcolor="#222222">&nbsp;</td>)";

// Leaves the row and column counts alone, so a case that needs more than the default two by two
// sets them afterwards. The count is passed as text because some cases try values that are no
// number.
void swap_by(table_wizard_settings& s, const char* unit, const char* every) {
    s.chkswapcol = true;
    s.cmbswapcol_rc = unit;
    s.cmbswapcolors = every;
    s.txtfirstbc = "#111111";
    s.txtsecbc = "#222222";
}

// Two rows of two cells. Simply alternating from cell to cell would start both rows with the first
// colour, so the expected second row, which starts with the second colour, shows that the pattern
// also shifts from row to row.
std::vector<std::string> chequerboard() {
    return {R"(<table width = "75%" >)", "  <tr>", first, second, "  </tr>", "  <tr>", second, first, "  </tr>", "</table>"};
}

// Two rows of four cells: columns 1 and 2 take the first colour, columns 3 and 4 the second. Each
// row starts again from the first colour, unlike the chequerboard.
std::vector<std::string> columns_by_two() {
    return {R"(<table width = "75%" >)", "  <tr>", first, first, second, second, "  </tr>",
            "  <tr>", first, first, second, second, "  </tr>", "</table>"};
}

// Four rows of one cell: rows 1 and 2 take the first colour, rows 3 and 4 the second.
std::vector<std::string> rows_by_two() {
    std::vector<std::string> lines{R"(<table width = "75%" >)"};
    for (const char* colour : {"#111111", "#111111", "#222222", "#222222"}) {
        // When whole rows swap, the colour stands on both the row and its cell, and the first cell
        // follows the row tag on the same line.
        lines.push_back(std::string(" <tr bgcolor=\"") + colour + "\">" + "       <td bgcolor=\"" + colour + "\">&nbsp;</td>");
        lines.push_back("  </tr>");
    }
    lines.push_back("</table>");
    return lines;
}

// The count cases show how odd text is read: "<Value>", "0" and "-1" all behave as 1, and "-2"
// behaves as 2. The unit has to match a list item exactly, since "rows" still writes the row tags
// but puts no cell in them.
INSTANTIATE_TEST_SUITE_P(
    swaps, main_table_lines,
    ::testing::Values(
        line_case{"cells_every_one_make_a_chequerboard", [](auto& s) { swap_by(s, "Cell(s)", "1"); }, chequerboard()},
        line_case{"a_value_placeholder_swaps_at_every_cell", [](auto& s) { swap_by(s, "Cell(s)", "<Value>"); }, chequerboard()},
        line_case{"a_count_of_0_swaps_at_every_cell", [](auto& s) { swap_by(s, "Cell(s)", "0"); }, chequerboard()},
        line_case{"a_count_of_minus_1_swaps_at_every_cell", [](auto& s) { swap_by(s, "Cell(s)", "-1"); }, chequerboard()},
        line_case{"columns_every_two_on_four_columns",
                  [](auto& s) {
                      swap_by(s, "Column(s)", "2");
                      s.Text1[columns_field] = "4";
                  },
                  columns_by_two()},
        line_case{"a_count_of_minus_2_swaps_as_2_does",
                  [](auto& s) {
                      swap_by(s, "Column(s)", "-2");
                      s.Text1[columns_field] = "4";
                  },
                  columns_by_two()},
        line_case{"rows_every_two_on_four_rows",
                  [](auto& s) {
                      swap_by(s, "Row(s)", "2");
                      s.Text1[rows_field] = "4";
                      s.Text1[columns_field] = "1";
                  },
                  rows_by_two()},
        line_case{"a_unit_that_is_no_list_item_writes_rows_without_cells",
                  [](auto& s) { swap_by(s, "rows", "1"); }, {R"(<table width = "75%" >)", "  <tr>", "  </tr>", "  <tr>", "  </tr>", "</table>"}},
        line_case{"a_second_text_colour_alone_opens_a_font_in_second_colour_cells_only",
                  [](auto& s) {
                      // The two background colours set by swap_by are cleared again, leaving the
                      // second text colour as the only difference between the cells. Swapping
                      // itself stays on, which is why both keep the seven-space indent.
                      swap_by(s, "Cell(s)", "1");
                      s.txtfirstbc = "";
                      s.txtsecbc = "";
                      s.Text1[rows_field] = "1";
                      s.txtsectc = "#00FF00";
                  },
                  {R"(<table width = "75%" >)", "  <tr>", "       <td>&nbsp;</td>", R"(       <td><font color="#00FF00">&nbsp;</font></td>)",
                   "  </tr>", "</table>"}}),
    testing::case_name());

// Several cases set the rows to "0" so that only the opening and closing table tags remain and the
// attributes can be read alone.
INSTANTIATE_TEST_SUITE_P(
    sizes_and_attributes, main_table_lines,
    ::testing::Values(
        line_case{"an_empty_rows_field_builds_no_body_row", [](auto& s) { s.Text1[rows_field] = ""; }, {R"(<table width = "75%" >)", "</table>"}},
        line_case{"one_row_with_the_top_row_is_the_top_row_alone",
                  [](auto& s) {
                      // The top row is counted in the rows field, so a count of 1 leaves no body
                      // rows. Its closing tag shares the line of its last cell.
                      s.Text1[rows_field] = "1";
                      s.chktoprow = true;
                  },
                  {R"(<table width = "75%" >)", R"( <tr align="Center">)", "       <td>&nbsp;</td>", "       <td>&nbsp;</td></tr>", "</table>"}},
        line_case{"one_column_with_the_left_column_ends_the_row_on_the_left_cell_line",
                  [](auto& s) {
                      // The left column likewise counts towards the columns field. With 1 there
                      // are no further cells, and the row's end follows the left cell directly
                      // instead of taking its own line.
                      s.Text1[columns_field] = "1";
                      s.Text1[rows_field] = "1";
                      s.chkleftcolumn = true;
                  },
                  {R"(<table width = "75%" >)", "  <tr>", R"(       <td align="Center">&nbsp;</td>  </tr>)", "</table>"}},
        line_case{"a_pixel_width_has_no_percent_sign",
                  [](auto& s) {
                      s.Text1[width_field] = "100";
                      s.Combo1 = "Pixels";
                      s.Text1[rows_field] = "0";
                  },
                  {R"(<table width = "100" >)", "</table>"}},
        line_case{"a_unit_in_other_letter_case_writes_no_width",
                  [](auto& s) {
                      // The unit is compared with its letter case, and one that is not recognised
                      // drops the whole width attribute, not just the percent sign.
                      s.Combo1 = "percent";
                      s.Text1[rows_field] = "0";
                  },
                  {"<table >", "</table>"}},
        line_case{"a_width_that_is_no_number_is_written_as_typed",
                  [](auto& s) {
                      // The width is copied as text and still gets its percent sign; it is not
                      // read as a number the way the counts are.
                      s.Text1[width_field] = "abc";
                      s.Text1[rows_field] = "0";
                  },
                  {R"(<table width = "abc%" >)", "</table>"}},
        line_case{"border_spacing_padding_and_background_in_that_order",
                  [](auto& s) {
                      s.chk_width = false;
                      s.chk_border = true;
                      s.Text1[border_field] = "2";
                      s.Text1[spacing_field] = "3";
                      s.Text1[padding_field] = "4";
                      s.txttablebc = "#ABCDEF";
                      s.Text1[rows_field] = "0";
                  },
                  {R"(<table border="2" cellspacing="3" cellpadding="4" bgcolor="#ABCDEF" >)", "</table>"}},
        line_case{"an_unticked_border_writes_none_whatever_its_text",
                  [](auto& s) {
                      s.Text1[border_field] = "5";
                      s.Text1[rows_field] = "0";
                  },
                  {R"(<table width = "75%" >)", "</table>"}},
        line_case{"bold_italic_top_row_closes_font_then_bold_then_italic",
                  [](auto& s) {
                      s.Text1[rows_field] = "1";
                      s.Text1[columns_field] = "1";
                      s.chktoprow = true;
                      // "None" leaves the align attribute out altogether, where the default would
                      // write align="Center".
                      s.cmbaltalignfirst = "None";
                      s.cmbtoprowtextstyle = "Bold Italic";
                      s.txttoprowtc = "#FFFFFF";
                  },
                  {R"(<table width = "75%" >)", " <tr>", R"(       <td><font color="#FFFFFF"><b><i>&nbsp;</font></b></i></td></tr>)", "</table>"}},
        line_case{"italics_typed_is_taken_and_lower_case_bold_is_not",
                  [](auto& s) {
                      s.Text1[rows_field] = "2";
                      s.Text1[columns_field] = "1";
                      s.chktoprow = true;
                      // "Italics" yields an italic tag here, whereas "bold" in lower case yields
                      // no tag in the left column cell.
                      s.cmbtoprowtextstyle = "Italics";
                      s.chkleftcolumn = true;
                      s.cmbleftcol_tstyle = "bold";
                      s.Text1[columns_field] = "1";
                  },
                  {R"(<table width = "75%" >)", R"( <tr align="Center">)", "       <td><i>&nbsp;</i></td></tr>", "  <tr>",
                   R"(       <td align="Center">&nbsp;</td>  </tr>)", "</table>"}},
        line_case{"the_table_text_colour_goes_into_plain_cells",
                  [](auto& s) {
                      s.Text1[rows_field] = "1";
                      s.Text1[columns_field] = "1";
                      s.txttabletxtc = "#123456";
                  },
                  {R"(<table width = "75%" >)", "  <tr>", R"(   <td><font color="#123456">&nbsp;</font></td>)", "  </tr>", "</table>"}},
        line_case{"a_quote_in_a_colour_is_escaped_and_a_typed_reference_is_text",
                  [](auto& s) {
                      s.txttablebc = "a\"b";
                      // Typed text is escaped once more rather than recognised as a reference, so
                      // &amp; comes out as &amp;amp; and shows in the page source as the user's
                      // own characters.
                      s.txttabletxtc = "&amp;";
                      s.Text1[rows_field] = "1";
                      s.Text1[columns_field] = "1";
                  },
                  {R"(<table width = "75%" bgcolor="a&quot;b" >)", "  <tr>", R"(   <td><font color="&amp;amp;">&nbsp;</font></td>)", "  </tr>", "</table>"}}),
    testing::case_name());

// The settings are read again after the call because blank counts must act as zero without a
// number being filled in for the user.
TEST(main_table_markup, empty_count_fields_build_nothing_and_stay_empty_for_the_user_to_type_in) {
    table_wizard_settings s;
    s.Text1[rows_field] = "";
    s.Text1[columns_field] = "";
    const table_markup made = calculate_main_table_html(s);
    EXPECT_EQ(made.html, "<table width = \"75%\" >\r\n</table>");
    EXPECT_EQ(s.Text1[rows_field], "");
    EXPECT_EQ(s.Text1[columns_field], "");
    EXPECT_TRUE(made.changed.empty());
}

TEST(main_table_markup, more_than_100000_cells_are_refused_and_up_to_it_built) {
    table_wizard_settings s;
    // 317 x 317 is 100,489 cells, just past the limit; 316 x 316 below is 99,856, the largest
    // square under it.
    s.Text1[rows_field] = "317";
    s.Text1[columns_field] = "317";
    const table_markup refused = calculate_main_table_html(s);
    EXPECT_TRUE(refused.refused);
    EXPECT_TRUE(refused.html.empty());

    s.Text1[rows_field] = "316";
    s.Text1[columns_field] = "316";
    const table_markup built = calculate_main_table_html(s);
    ASSERT_FALSE(built.refused);
    const std::vector<std::string> lines = crlf_lines(built.html);
    // Each row is 316 cell lines plus one to open it and one to close it, and the table adds its
    // first and last line: 1 + 316 x 318 + 1 = 100,490.
    EXPECT_EQ(lines.size(), 1 + 316 * (316 + 2) + 1u);
    EXPECT_EQ(lines.back(), "</table>");

    // Multiplied together, the two negatives would give 160,000 and look too large, so the sign
    // has to count before the product does.
    s.Text1[rows_field] = "-400";  // builds nothing, so nothing to refuse
    s.Text1[columns_field] = "-400";
    EXPECT_FALSE(calculate_main_table_html(s).refused);

    // Counts past 32,767 read as none, yet the size is judged by what was typed.
    for (const auto& [rows, columns] : {std::pair{"40000", "3"}, {"100001", "1"}, {"1e6", "1"}, {"3", "40000"}}) {
        // 40000 x 3 is 120,000 cells, and "1e6" is weighed as a million. The last pair swaps the
        // sides to show that columns are judged like rows.
        s.Text1[rows_field] = rows;
        s.Text1[columns_field] = columns;
        EXPECT_TRUE(calculate_main_table_html(s).refused) << rows << " x " << columns;
    }
}

}  // namespace
}  // namespace dravik
