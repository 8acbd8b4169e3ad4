/*
 * Runs the two in-place conversions, one for tag names and one for attribute names, over rows of
 * input and expected text. The fixture builds a tag table from the built-in dictionary, and
 * expect_rows converts a copy of each input and reports a mismatch under the row's description.
 * Separate tests cover the word that picks the case, the lookup of names in the table, and the
 * offset a conversion returns. That offset follows the order of the tag table rather than the
 * order of the page, so the tag converted last may stand early in the text.
 */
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
    // Must stay declared after tags: members are initialized in declaration order, and this one
    // dereferences the pointer. Each test gets a fresh fixture, so a test may alter its dictionary
    // without disturbing the others.
    cleanup_tag_table table{*tags};
};

struct conversion_row {
    const char* what;
    letter_case chosen;
    std::string input;
    std::string expected;
};

using conversion = std::optional<std::size_t> (*)(std::string&, const cleanup_tag_table&, letter_case, cleanup_watch*);

void expect_rows(std::span<const conversion_row> rows, conversion convert, const cleanup_tag_table& table) {
    for (const conversion_row& row : rows) {
        // The conversion edits its argument, and the rows are const, so each one works on a copy.
        std::string text = row.input;
        // The returned caret is ignored here and has its own test. The last argument is spelled
        // out because a function pointer carries no default arguments, unlike the direct
        // three-argument calls below.
        convert(text, table, row.chosen, nullptr);
        EXPECT_EQ(text, row.expected) << row.what;
    }
}

// The match is exact, so another letter case or one trailing blank is enough to fall back to lower
// case.
TEST_F(cleanup_conversions, only_the_exact_word_uppercase_chooses_upper_case) {
    EXPECT_EQ(case_chosen_by("UPPERCASE"), letter_case::upper);
    for (const char* other : {"uppercase", "lowercase", "Uppercase", "UPPERCASE ", ""})
        EXPECT_EQ(case_chosen_by(other), letter_case::lower) << other;
}

TEST_F(cleanup_conversions, the_table_is_walked_up_to_its_first_empty_slot) {
    EXPECT_EQ(table.find("A"), 0);
    EXPECT_EQ(table.find("!--#TEMPLATE#repeat_entry#"), 96);
    EXPECT_EQ(table.find("foo"), no_tag);
    // Slot 50 lies between the two names looked up next: "a" is in slot 0, and "var" comes
    // somewhere after the gap.
    tags->tag_names[50].clear();
    // Built after the slot was cleared, so that this table is made from the dictionary with the
    // gap in it.
    const cleanup_tag_table cut(*tags);
    EXPECT_EQ(cut.find("a"), 0);
    EXPECT_EQ(cut.find("var"), no_tag) << "slots past the first empty one are not walked";
}

// A name changes when the table knows it and its tag is complete. A tag runs to the first >
// outside quotes, so "<b <b>" is a single tag whose second b is left alone.
TEST_F(cleanup_conversions, tag_names_of_the_table_take_the_chosen_case) {
    const conversion_row rows[] = {
        {"start and end tags", letter_case::upper, "<table><tr><td>x</td></tr></table>",
         "<TABLE><TR><TD>x</TD></TR></TABLE>"},
        {"to lower case", letter_case::lower, "<A HREF=\"X.html\">y</A>", "<a HREF=\"X.html\">y</a>"},
        {"a name followed by any white space", letter_case::upper, "<b\r\n class=x>", "<B\r\n class=x>"},
        {"a name unknown to the table", letter_case::upper, "<foo>x</foo>", "<foo>x</foo>"},
        {"a slash right after the name", letter_case::upper, "<br/>", "<BR/>"},
        {"an end tag with a blank before its >", letter_case::upper, "</b >", "</B >"},
        {"a start tag the end of the page cuts off", letter_case::upper, "<b x", "<b x"},
        {"a < inside a tag belongs to an attribute", letter_case::upper, "<b <b>", "<B <b>"},
        {"a tag after a > inside a quoted value", letter_case::upper, "<p title=\"a > b\"><i>x</i>",
         "<P title=\"a > b\"><I>x</I>"},
        {"a script's text keeps its case", letter_case::upper, "<script>if (a<b && c>d) go(); x<i >y</script>",
         "<SCRIPT>if (a<b && c>d) go(); x<i >y</SCRIPT>"},
        {"a string in a script", letter_case::lower, "<SCRIPT>s = \"<DIV class=X>\";</SCRIPT>",
         "<script>s = \"<DIV class=X>\";</script>"},
        {"a style", letter_case::upper, "<style>p > b { color: red }</style>", "<STYLE>p > b { color: red }</STYLE>"},
        {"text areas and titles hold text", letter_case::upper, "<textarea><p></textarea><title><b></title>",
         "<TEXTAREA><p></TEXTAREA><TITLE><b></TITLE>"},
        {"comments, template markers included, keep their case", letter_case::upper,
         "<!-- <p Class=x> --><!--#template#editable# name=x-->", "<!-- <p Class=x> --><!--#template#editable# name=x-->"},
        {"attributes and text keep their case", letter_case::lower, "<P Class=X>Text<BR></P>",
         "<p Class=X>Text<br></p>"},
    };
    expect_rows(rows, convert_tag_names_to_upperlower, table);
}

// Here the tag's own name stays as it is, and attribute names change in start tags the table
// knows. In "<b <i x=1>" the piece "<i" counts as an attribute without a value, which gives "<b <I
// X=1>".
TEST_F(cleanup_conversions, attribute_names_take_the_chosen_case) {
    const conversion_row rows[] = {
        {"bare values and a name without a value", letter_case::upper, "<input type=text disabled name=q>",
         "<input TYPE=text DISABLED NAME=q>"},
        {"a name without a value at the end", letter_case::upper, "<option selected>", "<option SELECTED>"},
        {"values keep their case", letter_case::lower, "<A HREF=\"X.html\">", "<A href=\"X.html\">"},
        {"a comment keeps its case", letter_case::upper, "<!-- x=1 -->", "<!-- x=1 -->"},
        {"quoted values with blanks, = and > inside", letter_case::upper, "<p title=\"a b=c > d\" class='e f=g'>",
         "<p TITLE=\"a b=c > d\" CLASS='e f=g'>"},
        {"the names after a value holding >", letter_case::upper, "<img alt=\"x > y\" Src=a.png Width=2>",
         "<img ALT=\"x > y\" SRC=a.png WIDTH=2>"},
        {"name characters and white space around =", letter_case::upper, "<p a:b-c.d_e = \"x\">",
         "<p A:B-C.D_E = \"x\">"},
        {"an empty quoted value", letter_case::upper, "<img src=\"\" alt=x>", "<img SRC=\"\" ALT=x>"},
        {"a tag unknown to the table", letter_case::upper, "<foo a=1>", "<foo a=1>"},
        {"a < inside a tag is part of a name", letter_case::upper, "<b <i x=1>", "<b <I X=1>"},
        {"a start tag the end of the page cuts off", letter_case::upper, "<p a=1", "<p a=1"},
        {"end tags have no attributes worth a case", letter_case::upper, "</p a=1>", "</p a=1>"},
        {"a script's strings keep their case", letter_case::upper, "<script>s=\"<p a=1>\"</script>",
         "<script>s=\"<p a=1>\"</script>"},
        {"tag names keep their case", letter_case::lower, "<TD ALIGN=left>", "<TD align=left>"},
    };
    expect_rows(rows, convert_tag_attributes_to_upperlower, table);
}

// The offset points just past the last name replaced. For the first text the order is a's tags,
// then b's start tag, then b's end tag, whose name ends at offset 7, although a's tags stand
// further right.
TEST_F(cleanup_conversions, the_caret_ends_after_the_last_replacement_in_table_order) {
    std::string names = "<b>x</b><a>y</a>";
    EXPECT_EQ(convert_tag_names_to_upperlower(names, table, letter_case::upper), 7u)
        << "b comes after a in the table, and its end tags after its start tags";
    std::string only_start = "<td>x<a>";
    EXPECT_EQ(convert_tag_names_to_upperlower(only_start, table, letter_case::upper), 3u);
    // No name here is in the table, so nothing is replaced and there is no caret to report.
    std::string none = "<foo>x";
    EXPECT_EQ(convert_tag_names_to_upperlower(none, table, letter_case::upper), std::nullopt);

    std::string attributes = "<p a=1><b c=2 d=3>";
    EXPECT_EQ(convert_tag_attributes_to_upperlower(attributes, table, letter_case::upper), 4u)
        << "p's tags come after b's; within a tag, the last attribute";
    // The text comes out unchanged, yet D at offset 7 counts as replaced and the caret lands at 8.
    // An empty result therefore means that no name qualified, not that no byte changed.
    std::string same_case = "<b C=2 D=3>";
    EXPECT_EQ(convert_tag_attributes_to_upperlower(same_case, table, letter_case::upper), 8u)
        << "a replacement by the same letters still moves the caret";
}

}  // namespace
}  // namespace dravik
