#include "tools/cleanup_conversions.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

#include "shared/tag_dictionary.h"

namespace dravik {
namespace {

struct cleanup_conversions : ::testing::Test {
    std::unique_ptr<tag_dictionary> tags = make_builtin_tag_dictionary();
    cleanup_tag_table table{*tags};
};

struct conversion_row {
    const char* what;
    letter_case chosen;
    std::string input;
    std::string expected;
};

using conversion = std::optional<std::size_t> (*)(std::string&, const cleanup_tag_table&, letter_case);

void expect_rows(std::span<const conversion_row> rows, conversion convert, const cleanup_tag_table& table) {
    for (const conversion_row& row : rows) {
        std::string text = row.input;
        convert(text, table, row.chosen);
        EXPECT_EQ(text, row.expected) << row.what;
    }
}

TEST_F(cleanup_conversions, only_the_exact_word_uppercase_chooses_upper_case) {
    EXPECT_EQ(case_chosen_by("UPPERCASE"), letter_case::upper);
    for (const char* other : {"uppercase", "lowercase", "Uppercase", "UPPERCASE ", ""})
        EXPECT_EQ(case_chosen_by(other), letter_case::lower) << other;
}

TEST_F(cleanup_conversions, the_table_is_walked_up_to_its_first_empty_slot) {
    EXPECT_EQ(table.find("A"), 0);
    EXPECT_EQ(table.find("!--#TEMPLATE#repeat_entry#"), 96);
    EXPECT_EQ(table.find("foo"), no_tag);
    tags->tag_names[50].clear();
    const cleanup_tag_table cut(*tags);
    EXPECT_EQ(cut.find("a"), 0);
    EXPECT_EQ(cut.find("var"), no_tag) << "slots past the first empty one are not walked";
}

TEST_F(cleanup_conversions, tag_names_of_the_table_take_the_chosen_case) {
    const conversion_row rows[] = {
        {"start and end tags", letter_case::upper, "<table><tr><td>x</td></tr></table>",
         "<TABLE><TR><TD>x</TD></TR></TABLE>"},
        {"to lower case", letter_case::lower, "<A HREF=\"X.html\">y</A>", "<a HREF=\"X.html\">y</a>"},
        {"a name followed by any white space", letter_case::upper, "<b\r\n class=x>", "<B\r\n class=x>"},
        {"a name unknown to the table", letter_case::upper, "<foo>x</foo>", "<foo>x</foo>"},
        {"a slash right after the name", letter_case::upper, "<br/>", "<br/>"},
        {"an end tag with a blank before its >", letter_case::upper, "</b >", "</b >"},
        {"a start tag with white space and no > after it", letter_case::upper, "<b x", "<b x"},
        {"a second start tag before the first one's >", letter_case::upper, "<b <b>", "<B <b>"},
        {"tags of two names before one >", letter_case::upper, "<b <i>", "<B <I>"},
        {"the comment marker keeps its case", letter_case::upper, "<!-- b -->", "<!-- b -->"},
        {"the template markers are names", letter_case::upper, "<!--#template#editable# name=x>",
         "<!--#TEMPLATE#EDITABLE# name=x>"},
        {"attributes and text keep their case", letter_case::lower, "<P Class=X>Text<BR></P>",
         "<p Class=X>Text<br></p>"},
    };
    expect_rows(rows, convert_tag_names_to_upperlower, table);
}

TEST_F(cleanup_conversions, attribute_names_with_a_value_take_the_chosen_case) {
    const conversion_row rows[] = {
        {"bare values, a name without a value before another", letter_case::upper,
         "<input type=text disabled name=q>", "<input TYPE=text DISABLED NAME=q>"},
        {"a name without a value at the end keeps its case", letter_case::upper, "<option selected>",
         "<option selected>"},
        {"values keep their case", letter_case::lower, "<A HREF=\"X.html\">", "<A href=\"X.html\">"},
        {"inside a comment that begins with white space", letter_case::upper, "<!-- x=1 -->", "<!-- X=1 -->"},
        {"quoted values with blanks inside", letter_case::upper, "<p title=\"a b=c\" class='d e'>",
         "<p TITLE=\"a b=c\" CLASS='d e'>"},
        {"name characters and white space around =", letter_case::upper, "<p a:b-c.d_e = \"x\">",
         "<p A:B-C.D_E = \"x\">"},
        {"an empty quoted value is read bare", letter_case::upper, "<img src=\"\" alt=x>", "<img SRC=\"\" ALT=x>"},
        {"a tag unknown to the table", letter_case::upper, "<foo a=1>", "<foo a=1>"},
        {"a tag of another name inside the first one", letter_case::upper, "<b <i x=1>", "<b <i X=1>"},
        {"a start tag without a > after it", letter_case::upper, "<p a=1", "<p a=1"},
        {"tag names keep their case", letter_case::lower, "<TD ALIGN=left>", "<TD align=left>"},
    };
    expect_rows(rows, convert_tag_attributes_to_upperlower, table);
}

TEST_F(cleanup_conversions, the_caret_ends_after_the_last_replacement_in_table_order) {
    std::string names = "<b>x</b><a>y</a>";
    EXPECT_EQ(convert_tag_names_to_upperlower(names, table, letter_case::upper), 7u)
        << "b comes after a in the table, and its end tags after its start tags";
    std::string only_start = "<td>x<a>";
    EXPECT_EQ(convert_tag_names_to_upperlower(only_start, table, letter_case::upper), 3u);
    std::string none = "<foo>x";
    EXPECT_EQ(convert_tag_names_to_upperlower(none, table, letter_case::upper), std::nullopt);

    std::string attributes = "<p a=1><b c=2 d=3>";
    EXPECT_EQ(convert_tag_attributes_to_upperlower(attributes, table, letter_case::upper), 5u)
        << "p's tags come after b's; within a tag, the last attribute";
    std::string same_case = "<b C=2 D=3>";
    EXPECT_EQ(convert_tag_attributes_to_upperlower(same_case, table, letter_case::upper), 9u)
        << "a replacement by the same letters still moves the caret";
}

}  // namespace
}  // namespace dravik
