#include "tools/search_pattern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/named_case.h"

namespace dravik {
namespace {

struct escape_case {
    std::string name;
    std::string query;
    std::string pattern;
};

class escape_search_pattern_test : public ::testing::TestWithParam<escape_case> {};

TEST_P(escape_search_pattern_test, makes_every_special_character_literal) {
    EXPECT_EQ(escape_search_pattern(GetParam().query), GetParam().pattern);
}

INSTANTIATE_TEST_SUITE_P(
    table, escape_search_pattern_test,
    ::testing::Values(escape_case{"plain_text_stays", "foo bar", "foo bar"},
                      escape_case{"every_special_character", ".$()*+[]?^{}|", R"(\.\$\(\)\*\+\[\]\?\^\{\}\|)"},
                      escape_case{"backslash_doubled_before_the_rest", R"(a\.b)", R"(a\\\.b)"},
                      escape_case{"backslash_alone", R"(\)", R"(\\)"},
                      escape_case{"slash_and_dash_stay", "a/b-c", "a/b-c"},
                      escape_case{"utf8_stays", "caf\xC3\xA9", "caf\xC3\xA9"}, escape_case{"empty", "", ""}),
    testing::case_name{});

// Each query of the table, as the find dialog takes it, searched for in a text.
struct pattern_case {
    std::string name;
    std::string query;
    query_options options;
    std::string text;
    std::vector<std::pair<std::size_t, std::string>> found;  // offset and text of each match
};

class search_regexp_test : public ::testing::TestWithParam<pattern_case> {};

TEST_P(search_regexp_test, finds_what_the_options_ask_for) {
    const pattern_case& c = GetParam();
    const regexp compiled = search_regexp(c.query, c.options, true);
    ASSERT_TRUE(compiled.valid()) << compiled.error();
    std::vector<std::pair<std::size_t, std::string>> found;
    for (const regexp_match& match : compiled.execute(c.text)) found.emplace_back(match.offset, match.value);
    EXPECT_EQ(found, c.found);
}

constexpr query_options literal{};
constexpr query_options pattern_matching_case{true, false, false};
constexpr query_options pattern_whole_words{false, true, false};
constexpr query_options pattern_expression{false, false, true};

INSTANTIATE_TEST_SUITE_P(
    table, search_regexp_test,
    ::testing::Values(
        pattern_case{"literal_special_characters_found_as_typed", "a.b(", literal, "axb( a.b( a.b", {{5, "a.b("}}},
        pattern_case{"literal_backslash", R"(c:\x)", literal, R"(c:x c:\x)", {{4, R"(c:\x)"}}},
        pattern_case{"letter_case_ignored", "foo", literal, "FOO Foo foo", {{0, "FOO"}, {4, "Foo"}, {8, "foo"}}},
        pattern_case{"match_case", "foo", pattern_matching_case, "FOO Foo foo", {{8, "foo"}}},
        pattern_case{"whole_word_takes_a_character_each_side", "foo", pattern_whole_words, "a foo b", {{1, " foo "}}},
        pattern_case{"whole_word_not_at_the_start_of_the_text", "foo", pattern_whole_words, "foo b", {}},
        pattern_case{"whole_word_not_at_the_end_of_the_text", "foo", pattern_whole_words, "a foo", {}},
        pattern_case{"whole_word_framed_by_line_ends", "foo", pattern_whole_words, "a\r\nfoo\r\nb", {{2, "\nfoo\r"}}},
        pattern_case{"whole_word_neighbours_share_a_frame", "foo", pattern_whole_words, "x foo foo y", {{1, " foo "}}},
        pattern_case{"whole_word_inside_a_word_not_found", "foo", pattern_whole_words, "a xfoo b", {}},
        pattern_case{"whole_word_frames_an_alternation", "a|b", {false, true, true}, "xa b c", {{2, " b "}}},
        pattern_case{"dollar_at_a_cr_lf_line_end", "foo$", pattern_expression, "x foo\r\nbar", {{2, "foo"}}},
        pattern_case{"caret_after_a_cr_lf_line_end", "^bar", pattern_expression, "x foo\r\nbar", {{7, "bar"}}},
        pattern_case{"multi_line_query_crosses_line_ends", "a\r\nb", literal, "a\r\nb", {{0, "a\r\nb"}}},
        pattern_case{"regular_expression_used_as_typed", "f.o", pattern_expression, "foo fxo", {{0, "foo"}, {4, "fxo"}}}),
    testing::case_name{});

TEST(search_regexp, answers_the_first_match_only_unless_global) {
    EXPECT_EQ(search_regexp("o", literal, false).execute("foo").size(), 1u);
    EXPECT_EQ(search_regexp("o", literal, true).execute("foo").size(), 2u);
}

TEST(search_regexp, a_broken_expression_says_why) {
    const regexp broken = search_regexp("a(b", pattern_expression, true);
    EXPECT_FALSE(broken.valid());
    EXPECT_NE(broken.error().find("missing closing parenthesis"), std::string::npos) << broken.error();
    EXPECT_TRUE(search_regexp("a(b", literal, true).valid()) << "taken literally it is text";
}

struct part_case {
    std::string name;
    std::string text;
    text_range match;
    bool whole_word;
    text_range part;
};

class query_part_test : public ::testing::TestWithParam<part_case> {};

TEST_P(query_part_test, leaves_out_the_frames_of_a_whole_word) {
    const part_case& c = GetParam();
    EXPECT_EQ(query_part(c.text, c.match, c.whole_word), c.part);
}

INSTANTIATE_TEST_SUITE_P(
    table, query_part_test,
    ::testing::Values(part_case{"plain_match_unchanged", "a foo b", {2, 3}, false, {2, 3}},
                      part_case{"ascii_frames", "a foo b", {1, 5}, true, {2, 3}},
                      part_case{"two_byte_frames", "\xC3\xA9" "foo\xC3\xA9", {0, 7}, true, {2, 3}},
                      part_case{"cr_and_lf_frames", "\r\nfoo\r\n", {1, 5}, true, {2, 3}},
                      part_case{"empty_query_between_frames", "a  b", {1, 2}, true, {2, 0}}),
    testing::case_name{});

}  // namespace
}  // namespace dravik
