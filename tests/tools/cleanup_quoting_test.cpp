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
    cleanup_tag_table table{*tags};
};

struct quoting_row {
    const char* what;
    std::string input;
    std::string expected;
};

using quoting = std::optional<std::size_t> (*)(std::string&, const cleanup_tag_table&);

void expect_rows(std::span<const quoting_row> rows, quoting quote, const cleanup_tag_table& table) {
    for (const quoting_row& row : rows) {
        std::string text = row.input;
        quote(text, table);
        EXPECT_EQ(text, row.expected) << row.what;
    }
}

TEST_F(cleanup_quoting, double_quotes_go_around_bare_values_and_replace_apostrophes) {
    const quoting_row rows[] = {
        {"bare values", "<img src=a.gif width=10>", "<img src=\"a.gif\" width=\"10\">"},
        {"a value in apostrophes", "<td align='left' width=5>", "<td align=\"left\" width=\"5\">"},
        {"a value already in double quotes", "<p title=\"x\">", "<p title=\"x\">"},
        {"apostrophes run to the last one before the next double quote", "<p a='x' b='y'>", "<p a=\"x' b='y\">"},
        {"every tag of the page", "<b x=1>t</b><i y=2>", "<b x=\"1\">t</b><i y=\"2\">"},
        {"a comment is passed over", "<!-- x=1 -->", "<!-- x=1 -->"},
        {"a tag unknown to the table", "<foo a=1>", "<foo a=1>"},
        {"tags of two names before one >", "<b x=<i y=1>", "<b x=\"<i\" y=\"1\">"},
    };
    expect_rows(rows, quote_with_doubleq_tag_attributes, table);
}

TEST_F(cleanup_quoting, apostrophes_go_around_bare_values_and_replace_double_quotes) {
    const quoting_row rows[] = {
        {"a value in double quotes", "<p title=\"x\">", "<p title='x'>"},
        {"bare values", "<img src=a.gif width=10>", "<img src='a.gif' width='10'>"},
        {"a value that is empty stays", "<p title=\"\" id=x>", "<p title=\"\" id='x'>"},
        {"a name inside a quoted value starts a bare one", "<p a=\"x b=y\">", "<p a='x b='y''>"},
    };
    expect_rows(rows, quote_with_singleq_tag_attributes, table);
}

TEST_F(cleanup_quoting, the_caret_ends_after_the_last_quoted_value) {
    std::string text = "<p a=1 b=22>";
    EXPECT_EQ(quote_with_doubleq_tag_attributes(text, table), 15u);
    EXPECT_EQ(text, "<p a=\"1\" b=\"22\">");
    std::string requoted = "<p a='1'>x";
    EXPECT_EQ(quote_with_doubleq_tag_attributes(requoted, table), 8u);
    std::string untouched = "<p>x";
    EXPECT_EQ(quote_with_doubleq_tag_attributes(untouched, table), std::nullopt);
}

TEST(count_shift_before, counts_two_for_each_lower_position) {
    EXPECT_EQ(count_shift_before({}, 5), 0);
    EXPECT_EQ(count_shift_before({3, 9, 12}, 10), 4);
    EXPECT_EQ(count_shift_before({3, 9, 12}, 9), 2) << "a position equal to the given one does not count";
    EXPECT_EQ(count_shift_before({12, 3}, 13), 4) << "the list need not be in order";
}

}  // namespace
}  // namespace dravik
