/*
 * Runs the two in-place quoting operations, one putting double quotes around attribute values and
 * the other apostrophes, over rows of input and expected text. The fixture supplies the tag table
 * that decides which tags are touched, and expect_rows works on a copy of each input. A last test
 * checks the returned offset, which counts in the text as quoted and follows the table's order of
 * tags.
 */
#include "tools/cleanup_quoting.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

#include "shared/tag_dictionary.h"

namespace dravik {
namespace {

struct cleanup_quoting : ::testing::Test {
    std::unique_ptr<tag_dictionary> tags = make_builtin_tag_dictionary();
    // Built from the dictionary above it, so the two members must keep this order.
    cleanup_tag_table table{*tags};
};

// There is no field for the quote character, because the function handed to expect_rows decides
// it.
struct quoting_row {
    const char* what;
    std::string input;
    std::string expected;
};

using quoting = std::optional<std::size_t> (*)(std::string&, const cleanup_tag_table&, cleanup_watch*);

void expect_rows(std::span<const quoting_row> rows, quoting quote, const cleanup_tag_table& table) {
    for (const quoting_row& row : rows) {
        std::string text = row.input;
        // Only the text is compared here; the returned caret is dropped.
        quote(text, table, nullptr);
        EXPECT_EQ(text, row.expected) << row.what;
    }
}

// A value that already holds a double quote keeps its apostrophes, since new double quotes would
// end it early. A bare value runs on through a <, so in "<b x=<i y=1>" the value of x is "<i".
TEST_F(cleanup_quoting, double_quotes_go_around_bare_values_and_replace_apostrophes) {
    const quoting_row rows[] = {
        {"bare values", "<img src=a.gif width=10>", "<img src=\"a.gif\" width=\"10\">"},
        {"a value in apostrophes", "<td align='left' width=5>", "<td align=\"left\" width=\"5\">"},
        {"a value already in double quotes", "<p title=\"x\">", "<p title=\"x\">"},
        {"each value in apostrophes", "<p a='x' b='y'>", "<p a=\"x\" b=\"y\">"},
        {"a value holding a double quote stays", "<p title='say \"hi\"' a=b>", "<p title='say \"hi\"' a=\"b\">"},
        {"a > inside a value", "<p title='a > b' c=d>", "<p title=\"a > b\" c=\"d\">"},
        {"a script's text", "<script>s=\"<p a=1>\"</script>", "<script>s=\"<p a=1>\"</script>"},
        {"every tag of the page", "<b x=1>t</b><i y=2>", "<b x=\"1\">t</b><i y=\"2\">"},
        {"a comment is passed over", "<!-- x=1 -->", "<!-- x=1 -->"},
        {"a tag unknown to the table", "<foo a=1>", "<foo a=1>"},
        {"tags of two names before one >", "<b x=<i y=1>", "<b x=\"<i\" y=\"1\">"},
    };
    expect_rows(rows, quote_with_doubleq_tag_attributes, table);
}

// The mirror rule applies to a bare value holding an apostrophe: "it's" stays bare while its
// neighbour c is quoted.
TEST_F(cleanup_quoting, apostrophes_go_around_bare_values_and_replace_double_quotes) {
    const quoting_row rows[] = {
        {"a value in double quotes", "<p title=\"x\">", "<p title='x'>"},
        {"bare values", "<img src=a.gif width=10>", "<img src='a.gif' width='10'>"},
        {"an empty value too", "<p title=\"\" id=x>", "<p title='' id='x'>"},
        {"a quoted value is one value", "<p a=\"x b=y\">", "<p a='x b=y'>"},
        {"a bare value holding an apostrophe stays", "<p a=it's b=c>", "<p a=it's b='c'>"},
    };
    expect_rows(rows, quote_with_singleq_tag_attributes, table);
}

// The caret stands just past the closing quote. The quotes added earlier count too: in the first
// text the value 22 ended at 11, and the four added characters move that to 15.
TEST_F(cleanup_quoting, the_caret_ends_after_the_last_quoted_value) {
    std::string text = "<p a=1 b=22>";
    EXPECT_EQ(quote_with_doubleq_tag_attributes(text, table, nullptr), 15u);
    EXPECT_EQ(text, "<p a=\"1\" b=\"22\">");
    std::string requoted = "<p a='1'>x";
    EXPECT_EQ(quote_with_doubleq_tag_attributes(requoted, table, nullptr), 8u);
    std::string untouched = "<p>x";
    EXPECT_EQ(quote_with_doubleq_tag_attributes(untouched, table, nullptr), std::nullopt);
    // Both tags are quoted, but td is handled last, so the caret is 9, right after its closing
    // quote, and not at the end of b's attributes.
    std::string later_tags = "<td a=1><b c=2 d=3>";
    EXPECT_EQ(quote_with_doubleq_tag_attributes(later_tags, table, nullptr), 9u)
        << "td comes after b in the table: after its value, in the text as quoted";
}

}  // namespace
}  // namespace dravik
