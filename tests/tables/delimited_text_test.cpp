// Delimited text read as spreadsheets write it: quoted delimiters and line breaks, doubled quotes,
// empty fields, short and long lines, every kind of line end, and delimiters of every kind.
#include "tables/delimited_text.h"

#include <gtest/gtest.h>

#include "support/named_case.h"

namespace dravik {
namespace {

using rows = std::vector<delimited_row>;
using namespace std::string_literals;

// One text with its delimiter and the rows it must give. The names keep to letters, digits and
// underscores and do not repeat, as GoogleTest demands of the suffixes a name generator gives.
struct reader_case {
    std::string name;
    std::string text;
    std::string delimiter;
    rows expected;
};

struct delimited_text : ::testing::TestWithParam<reader_case> {};

// Whole rows are compared, so a field too many or too few fails as surely as a wrong text.
TEST_P(delimited_text, reads_each_line_as_one_row_of_its_fields) {
    EXPECT_EQ(read_delimited_rows(GetParam().text, GetParam().delimiter), GetParam().expected);
}

// A quote has a meaning only at the start of a field; further in it is a plain character. A
// delimiter that is itself a quote switches quoting off: the four quotes of "a""b" then part five
// fields, three of them empty. A row whose quote never closes is left out, while the rows before
// it stay. The case with a NUL byte needs the s suffix, since a string made from a plain literal
// would end at that byte.
INSTANTIATE_TEST_SUITE_P(
    cases, delimited_text,
    ::testing::Values(
        reader_case{"a_quoted_comma_and_its_quotes_belong_to_the_field", "Zo\xC3\xAB,a<b & c,\"Malm\xC3\xB6, SE\"\r\nBo,x,y\r\n", ",",
                    {{"Zo\xC3\xAB", "a<b & c", "Malm\xC3\xB6, SE"}, {"Bo", "x", "y"}}},
        reader_case{"a_quoted_line_break_stays_in_its_field", "\"two\r\nlines\",b\n\"lf\nonly\",d", ",",
                    {{"two\r\nlines", "b"}, {"lf\nonly", "d"}}},
        reader_case{"doubled_quotes_are_one_quote", "\"say \"\"hi\"\"\",\"\"\"\",\"\"", ",", {{"say \"hi\"", "\"", ""}}},
        reader_case{"empty_fields_everywhere", ",,\r\na,,b\r\n,", ",", {{"", "", ""}, {"a", "", "b"}, {"", ""}}},
        reader_case{"short_and_long_lines_keep_their_own_width", "a,b,c\r\nd\r\ne,f,g,h", ",",
                    {{"a", "b", "c"}, {"d"}, {"e", "f", "g", "h"}}},
        reader_case{"lf_files_and_cr_files_read_as_crlf_files", "a,b\nc,d\n", ",", {{"a", "b"}, {"c", "d"}}},
        reader_case{"a_lone_cr_ends_a_line", "a,b\rc,d\r", ",", {{"a", "b"}, {"c", "d"}}},
        reader_case{"the_final_line_end_starts_no_row", "a\r\n", ",", {{"a"}}},
        reader_case{"an_empty_line_inside_is_a_row_of_one_empty_field", "a\r\n\r\nb", ",", {{"a"}, {""}, {"b"}}},
        reader_case{"an_empty_text_has_no_rows", "", ",", {}},
        reader_case{"a_quote_inside_a_field_is_a_plain_character", "5\" disk,it\"s", ",", {{"5\" disk", "it\"s"}}},
        reader_case{"text_after_a_closing_quote_is_kept", "\"a\"b,c", ",", {{"ab", "c"}}},
        reader_case{"an_unclosed_quote_ends_the_rows_before_its_own", "a,b\r\n\"open,\r\nrest", ",", {{"a", "b"}}},
        reader_case{"tabs_follow_the_same_rules", "a\t\"b\tc\"\r\nd\t\"e\"\"\"", "\t", {{"a", "b\tc"}, {"d", "e\""}}},
        reader_case{"semicolons_follow_the_same_rules", "a;\"b;c\";d", ";", {{"a", "b;c", "d"}}},
        reader_case{"colons_follow_the_same_rules", "a:\"b:c\"", ":", {{"a", "b:c"}}},
        reader_case{"a_delimiter_of_two_characters", "a||b|c||\"d||e\"", "||", {{"a", "b|c", "d||e"}}},
        reader_case{"no_delimiter_leaves_each_line_one_field", "a,b\r\n\"c\r\nd\"", "", {{"a,b"}, {"c\r\nd"}}},
        reader_case{"a_delimiter_holding_a_quote_leaves_quotes_plain", "\"a\"\"b\"", "\"", {{"", "a", "", "b", ""}}},
        reader_case{"a_nul_byte_is_a_character_like_any_other", "a\0b,c"s, ",", {{"a\0b"s, "c"}}}),
    testing::case_name{});

TEST(delimited_text_quotes, a_quote_that_never_closes_names_its_line_and_stops_the_reading_there) {
    const struct {
        const char* name;
        std::string text;
        std::size_t rows_read;
        std::size_t line;
    } cases[] = {
        {"first line", "\"open,a\r\nb,c", 0, 1},
        {"after CR LF, LF and CR lines", "a\r\nb\nc\rd,\"open\r\nmore\r\n", 3, 4},
        {"after a quoted line break", "\"two\r\nlines\",x\r\ny,\"open", 1, 3},
        {"after a doubled quote", "\"say \"\"hi\"\"\r\n", 0, 1},
        {"every quote closes", "\"a\",\"b\"\"c\"\r\n", 1, 0},
    };
    for (const auto& c : cases) {
        std::size_t rows_read = 0;
        // The handler counts rows and answers true to go on, so only an unclosed quote can stop
        // the reading early.
        const delimited_reading reading = for_each_delimited_row(c.text, ",", [&](std::span<const std::string_view>) {
            ++rows_read;
            return true;
        });
        EXPECT_EQ(rows_read, c.rows_read) << c.name;
        EXPECT_EQ(reading.unclosed_quote_line, c.line) << c.name;
    }
    EXPECT_EQ(unclosed_quote_message(4), "Line 4 opens a quote that never closes");
}

TEST(delimited_text_quotes, a_row_handler_that_answers_false_stops_the_reading) {
    std::size_t rows_read = 0;
    // The count is raised before it is compared: the first row gives 1 and goes on, the second
    // gives 2 and answers false, and the third is never handed over.
    for_each_delimited_row("a\r\nb\r\nc\r\n", ",", [&](std::span<const std::string_view>) { return ++rows_read < 2; });
    EXPECT_EQ(rows_read, 2u);
}

}  // namespace
}  // namespace dravik
