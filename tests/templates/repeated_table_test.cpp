// The repeated-table dialog's logic: the checks on its numbers, the markup OK inserts, the preview's
// plain table and the fields' arrows.
#include "templates/repeated_table.h"

#include <gtest/gtest.h>

#include "shared/table_rows.h"

namespace dravik {
namespace {

// Puts CR LF between the lines and none after the last. An empty string further down the list
// therefore stands for an empty line, as after the repeated region below.
std::string lines(std::initializer_list<std::string> each) {
    std::string joined;
    for (const std::string& line : each) joined += (joined.empty() ? "" : "\r\n") + line;
    return joined;
}

// The defaults make two rows of two columns with the first row repeated. Cells in the repeated row
// are wrapped in numbered editable regions, and those of the second row are plain. The region has
// no name, hence the "##" in its markers, which join the line before them without a break.
TEST(repeated_table, the_defaults_give_the_eleven_lines) {
    repeated_table_fields fields;
    EXPECT_EQ(repeated_table_html(fields).html,
              lines({"<table width = \"75%\" border=\"1\" cellspacing=\"0\" cellpadding=\"0\" ><!--#template#repeated#begin##-->",
                     "  <tr>",
                     "<!--#template#editable#begin#RTEditable_Region1#-->    <td>&nbsp;</td><!--#template#editable#end#RTEditable_Region1#-->",
                     "<!--#template#editable#begin#RTEditable_Region2#-->    <td>&nbsp;</td><!--#template#editable#end#RTEditable_Region2#-->",
                     "  </tr><!--#template#repeated#end##-->", "", "  <tr>", "   <td>&nbsp;</td>", "   <td>&nbsp;</td>", "  </tr>",
                     "</table>"}));
}

// Row 1 is plain, and the begin marker follows its closing tag on the same line. The editable
// regions number on from row to row, 1 in row 2 and 2 in row 3, so no two share a name. With no
// row after the region, the empty line is still written before the table closes.
TEST(repeated_table, rows_before_the_region_are_plain_and_cells_number_on_across_its_rows) {
    repeated_table_fields fields;
    fields.rows = "3";
    fields.columns = "1";
    fields.txtrepfrom = "2";
    fields.txtrepto = "3";
    fields.txtregname = "R";
    EXPECT_EQ(repeated_table_html(fields).html,
              lines({"<table width = \"75%\" border=\"1\" cellspacing=\"0\" cellpadding=\"0\" >", "  <tr>", "   <td>&nbsp;</td>",
                     "  </tr><!--#template#repeated#begin#R#-->", "  <tr>",
                     "<!--#template#editable#begin#RTEditable_Region1#-->    <td>&nbsp;</td><!--#template#editable#end#RTEditable_Region1#-->",
                     "  </tr>", "  <tr>",
                     "<!--#template#editable#begin#RTEditable_Region2#-->    <td>&nbsp;</td><!--#template#editable#end#RTEditable_Region2#-->",
                     "  </tr><!--#template#repeated#end#R#-->", "", "</table>"}));
}

// The width is written only with a unit spelled exactly "Percent" or "Pixels", and the first adds
// the "%". An empty border drops its attribute. The values aren't checked as numbers here, so a
// quote has to be escaped or it would end the attribute early.
TEST(repeated_table, the_head_writes_what_is_filled_in) {
    const struct {
        const char* name;
        const char* width;
        const char* unit;
        const char* border;
        const char* head;
    } cases[] = {
        {"percent", "75", "Percent", "1", "<table width = \"75%\" border=\"1\" cellspacing=\"0\" cellpadding=\"0\" >"},
        {"pixels", "300", "Pixels", "1", "<table width = \"300\" border=\"1\" cellspacing=\"0\" cellpadding=\"0\" >"},
        {"no width", "", "Percent", "1", "<table border=\"1\" cellspacing=\"0\" cellpadding=\"0\" >"},
        {"a unit in lower case", "75", "pixels", "1", "<table border=\"1\" cellspacing=\"0\" cellpadding=\"0\" >"},
        {"no border", "75", "Percent", "", "<table width = \"75%\" cellspacing=\"0\" cellpadding=\"0\" >"},
        {"a quote stays inside the value", "7\"5", "Pixels", "1\"",
         "<table width = \"7&quot;5\" border=\"1&quot;\" cellspacing=\"0\" cellpadding=\"0\" >"},
    };
    for (const auto& c : cases) {
        repeated_table_fields fields;
        fields.width = c.width;
        fields.unit = c.unit;
        fields.border = c.border;
        EXPECT_EQ(repeated_table_head(fields), c.head) << c.name;
    }
}

// The order is From above To, rows below From, rows below To, then negative numbers. With 3, 3 and
// 2 both row checks fail and the one on From is told. -2, -1 and 0 pass the first three checks and
// so reach the last.
TEST(repeated_table, checks_run_in_order_and_the_first_failure_is_told) {
    const struct {
        const char* from;
        const char* to;
        const char* rows;
        // No value means that the numbers pass.
        std::optional<std::string> message;
    } cases[] = {
        {"1", "1", "2", std::nullopt},
        {"0", "0", "0", std::nullopt},
        {"2", "1", "2", "Error . The line the repeated table starts from is greater than the line the repeated table ends."},
        {"3", "3", "2", "Error . The rows of your table are less than the row your Repeated Table starts from."},
        {"1", "3", "2", "Error . The rows of your table are less than the row your Repeated Table ends."},
        {"-2", "-1", "0", "Error. Please insert only positive values in the textboxes."},
        {"abc", "", "x", std::nullopt},
        {"99999", "1", "2", std::nullopt},  // past 16 bits: 0
        {"1.5", "2", "2", std::nullopt},    // rounded to the even 2
    };
    for (const auto& c : cases) {
        repeated_table_fields fields;
        fields.txtrepfrom = c.from;
        fields.txtrepto = c.to;
        fields.rows = c.rows;
        EXPECT_EQ(validate_repeated_table_values(fields), c.message) << c.from << " " << c.to << " " << c.rows;
    }
}

TEST(repeated_table, empty_counts_become_one_and_words_count_as_none) {
    repeated_table_fields fields;
    fields.rows = "";
    fields.columns = "";
    // Writes the "1" back into the fields, so the user sees the count that was used. The preview
    // has no region markers, though From and To are set.
    const repeated_table_markup preview = repeated_table_preview_html(fields);
    EXPECT_EQ(fields.rows, "1");
    EXPECT_EQ(fields.columns, "1");
    EXPECT_EQ(preview.html, lines({"<table width = \"75%\" border=\"1\" cellspacing=\"0\" cellpadding=\"0\" >", "  <tr>",
                                   "   <td>&nbsp;</td>", "  </tr>", "</table>"}));

    // Columns still holds the "1" written by the call above, which is why the repeated row has one
    // cell.
    fields.rows = "abc";
    fields.txtrepfrom = "abc";
    fields.txtrepto = "abc";
    const repeated_table_markup ok = repeated_table_html(fields);
    EXPECT_FALSE(ok.refused);
    // From and To count as 0: one repeated row of one cell and no plain row.
    EXPECT_NE(ok.html.find("RTEditable_Region1#"), std::string::npos);
    // The closing "#" belongs to the search, or "Region2" would also match a "Region20".
    EXPECT_EQ(ok.html.find("RTEditable_Region2#"), std::string::npos);
    // A plain cell starts its line with three blanks, while a repeated one follows its marker on
    // the same line, so this text can only come from a plain row.
    EXPECT_EQ(ok.html.find("\r\n   <td>"), std::string::npos);
}

// 1000 rows of 101 columns are 101,000 cells and refused; with 100 columns they are 100,000 and
// built. The preview keeps to the same limit, and To is set to 1000 so that the whole table is
// repeated.
TEST(repeated_table, more_cells_than_the_program_builds_are_refused) {
    repeated_table_fields fields;
    fields.rows = "1000";
    fields.columns = "101";
    fields.txtrepto = "1000";
    EXPECT_TRUE(repeated_table_html(fields).refused);
    EXPECT_TRUE(repeated_table_preview_html(fields).refused);
    fields.columns = "100";
    EXPECT_FALSE(repeated_table_html(fields).refused);
    EXPECT_FALSE(repeated_table_preview_html(fields).refused);
}

// Both ends belong to the painted range, and rows are counted from 1 as in the fields.
TEST(repeated_table, the_preview_paints_from_to_to) {
    repeated_table_fields fields;
    fields.txtrepfrom = "2";
    fields.txtrepto = "3";
    const painted_rows painted = repeated_rows(fields);
    EXPECT_EQ(painted.first, 2);
    EXPECT_EQ(painted.last, 3);
}

// No value in after means that the press leaves the field as it is. Without a ceiling the steps
// end at 0 and 32767. An empty field or a word counts as 0, so up gives "1" and down does nothing.
// The limits bind only in their own direction: -3 may still go up to -2, and 3 may come down to 2
// under a ceiling of 2.
TEST(repeated_table, arrows_keep_to_zero_and_sixteen_bits_and_from_and_to_to_rows) {
    const struct {
        const char* field;
        arrow pressed;
        std::optional<std::int16_t> ceiling;
        std::optional<std::string> after;
    } cases[] = {
        {"2", arrow::up, std::nullopt, "3"},
        {"2", arrow::down, std::nullopt, "1"},
        {"0", arrow::down, std::nullopt, std::nullopt},
        {"-3", arrow::down, std::nullopt, std::nullopt},
        {"-3", arrow::up, std::nullopt, "-2"},
        {"32767", arrow::up, std::nullopt, std::nullopt},
        {"", arrow::up, std::nullopt, "1"},
        {"abc", arrow::down, std::nullopt, std::nullopt},
        {"2", arrow::up, std::int16_t{2}, std::nullopt},
        {"1", arrow::up, std::int16_t{2}, "2"},
        {"3", arrow::down, std::int16_t{2}, "2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(repeated_table_arrow(c.field, c.pressed, c.ceiling), c.after) << c.field << " " << (c.pressed == arrow::up);
}

}  // namespace
}  // namespace dravik
