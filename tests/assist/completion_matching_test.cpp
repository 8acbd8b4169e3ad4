// How the completion list follows the typed word.
#include <gtest/gtest.h>

#include "assist/completion_filling.h"
#include "assist/completion_matching.h"
#include "assist_fixtures.h"
#include "support/editor_fixtures.h"
#include "support/named_case.h"

namespace dravik {
namespace {

using testing::doc;

// `word` is given apart from `word_start` because it is not always the text between "^" and the
// caret: an opening quote is left out, and some rows have a start but an empty word.
struct word_case {
    std::string name;
    int mode;
    std::string text;  // "|" marks the caret
    std::string word_start;  // the same text with "^" at the expected word start
    std::string word;
};

class typed_word_test : public ::testing::TestWithParam<word_case> {};

TEST_P(typed_word_test, starts_after_the_delimiter_of_the_state) {
    const word_case& c = GetParam();
    const auto marked = doc(c.text);
    const auto caret = static_cast<std::size_t>(marked.caret);
    // The "^" stands before the caret and the text up to it is the same in both strings, so its
    // index is the expected start. In "x <^ta" that is 3.
    const std::size_t expected_start = c.word_start.find('^');
    // Catches a row written without its "^", which would otherwise compare the start with npos.
    ASSERT_NE(expected_start, std::string::npos);
    EXPECT_EQ(typed_word_start(marked.text, caret, c.mode), expected_start);
    EXPECT_EQ(typed_word(marked.text, caret, c.mode), c.word);
}

constexpr int tags = completion_modes::tag_names;
constexpr int attributes = completion_modes::attribute_names;
constexpr int values = completion_modes::attribute_values;

// For a value the start lies before an opening quote, so the quote belongs to the range, while the
// word is "le" without it. A tag name with no "<" before it, and a member, give start 0 and an
// empty word, so an empty word does not mean that start and caret are equal. Line ends, a ">" and
// the quote that closes a value also begin a new word.
const word_case word_cases[] = {
    {"tag_after_lt", tags, "x <ta|", "x <^ta", "ta"},
    {"tag_right_after_lt", tags, "x <|", "x <^", ""},
    {"tag_without_lt_reaches_the_start", tags, "tab|", "^tab", ""},
    {"tag_never_crosses_a_line_end", tags, "<p>\r\nta|", "<p>\r\n^ta", "ta"},
    {"tag_never_crosses_a_closed_tag", tags, "<p>ta|", "<p>^ta", "ta"},
    {"attribute_after_space", attributes, "<body bg|", "<body ^bg", "bg"},
    {"attribute_after_tab_not_before_it", attributes, "<body\tbg|", "<body\t^bg", "bg"},
    {"attribute_after_a_value", attributes, "<body text=\"x\"bg|", "<body text=\"x\"^bg", "bg"},
    {"value_after_equals", values, "<td align=le|", "<td align=^le", "le"},
    {"value_after_equals_and_quote", values, "<td align=\"le|\"", "<td align=^\"le\"", "le"},
    {"value_with_a_space_inside_quotes", values, "<img alt=\"a b|", "<img alt=^\"a b", "a b"},
    {"value_right_after_equals", values, "<td align=|", "<td align=^", ""},
    {"value_never_crosses_a_line_end", values, "a=b\r\nle|", "a=b\r\n^le", "le"},
    {"members_take_the_start", completion_modes::script_members, "document.wr|", "^document.wr", ""},
};

INSTANTIATE_TEST_SUITE_P(states, typed_word_test, ::testing::ValuesIn(word_cases), testing::case_name{});

// The caret 99 is cut to the text's length of 3, so the word runs from 1 to 3 and reads "ta".
// Empty text gives an empty word.
TEST(typed_word_test_edges, a_caret_past_the_text_is_taken_at_its_end) {
    EXPECT_EQ(typed_word_start("<ta", 99, tags), 1u);
    EXPECT_EQ(typed_word("<ta", 99, tags), "ta");
    EXPECT_EQ(typed_word("", 0, tags), "");
}

// `expected` is the text of the selected item, or nullopt when nothing may be selected.
struct match_case {
    std::string name;
    std::string word;
    std::optional<std::string> expected;
};

class match_test : public ::testing::TestWithParam<match_case> {
protected:
    std::unique_ptr<tag_dictionary> dictionary = testing::load_shipped_dictionary();
};

// The word is shortened from its end until some item begins with what is left. "tx" fits no tag,
// so "t" is tried and selects "table", the first name in list order that begins with it. "zz"
// fails even as "z" and selects nothing.
TEST_P(match_test, selects_the_first_item_of_the_longest_matchable_beginning) {
    const match_case& c = GetParam();
    const std::vector<completion_item> items = tag_name_items(*dictionary);
    const std::optional<std::size_t> found = find_matching_item(items, c.word);
    if (!c.expected) {
        EXPECT_FALSE(found.has_value());
        return;
    }
    // An ASSERT, because the next line dereferences `found` and uses it as an index.
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(items[*found].text, *c.expected);
}

// The order of the shipped tag table decides between several fits, so "t" gives "table" and not
// "tbody" or "td". A word longer than a name falls back to it, as "tbodyx" does to "tbody". An
// empty word does not count as a beginning of the first item.
const match_case match_cases[] = {
    {"tb_selects_tbody", "tb", "tbody"},
    {"upper_case_TB_the_same", "TB", "tbody"},
    {"tx_falls_back_to_t", "tx", "table"},
    {"t_selects_the_first_t", "t", "table"},
    {"td", "td", "td"},
    {"whole_name_longer_than_another", "tbodyx", "tbody"},
    {"bo_selects_body", "bo", "body"},
    {"first_letter_unknown_matches_nothing", "zz", std::nullopt},
    {"empty_word_matches_nothing", "", std::nullopt},
    {"comment_marker", "!-", "!--"},
};

INSTANTIATE_TEST_SUITE_P(tag_list, match_test, ::testing::ValuesIn(match_cases), testing::case_name{});

// `start` counts in the text without its caret mark. `typed_on` is written out by hand and not
// taken from `text`, so each row can add keys to the word.
struct followed_case {
    const char* name;
    int mode;
    const char* text;  // "|" marks the caret
    std::size_t start;
    // The word from `start` to the caret after the keys typed next.
    const char* typed_on;
    bool stays;
};

// Checks two functions that belong together: followed_word_start() fixes where the word begins,
// and stays_one_word() then judges the text from there to the caret after further typing.
TEST(followed_word, starts_as_the_state_reads_words_and_ends_at_what_ends_them) {
    using m = completion_modes;
    // What ends a word depends on the state. A quote ends an attribute name but may open a value,
    // and a dot is part of a member chain while a parenthesis ends it. In "a = document.f|" the
    // chain starts at 4, where typed_word_start() takes the start of the text for members.
    const followed_case cases[] = {
        {"tag name after its bracket", m::tag_names, "x<|", 2, "tab", true},
        {"tag name left by a line end", m::tag_names, "x<ta|", 2, "ta\r\n", false},
        {"tag name left by a blank", m::tag_names, "<ta|", 1, "ta ", false},
        {"attribute name after a blank", m::attribute_names, "<td wi|", 4, "wid", true},
        {"attribute name left by a quote", m::attribute_names, "<td |", 4, "w\"", false},
        {"value takes its opening quote", m::attribute_values, "<td align=|", 10, "\"le", true},
        {"value left by a bracket", m::attribute_values, "<td align=\"x|", 10, "\"x>", false},
        {"member chain over its dots", m::script_members, "a = document.f|", 4, "document.fo", true},
        {"member chain left by a parenthesis", m::document_members, "document.|", 0, "document.x(", false},
    };
    for (const followed_case& c : cases) {
        const auto t = doc(c.text);
        EXPECT_EQ(followed_word_start(t.text, static_cast<std::size_t>(t.caret), c.mode), c.start) << c.name;
        EXPECT_EQ(stays_one_word(c.typed_on, c.mode), c.stays) << c.name;
    }
}

}  // namespace
}  // namespace dravik
