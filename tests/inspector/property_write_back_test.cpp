/*
 * Checks how write_property_back puts a panel value into the tag that the last fill was made for.
 * A test fills first, may then edit the text, and writes; the outcome is one of changed,
 * unchanged, stale_tag or refused, and the text shows whether anything was touched. The last group
 * tests value_refusal alone, the rule on which characters a value may contain under a given
 * quoting.
 */
#include "inspector/property_write_back.h"

#include <gtest/gtest.h>

#include "inspector/property_fixture.h"
#include "support/named_case.h"

namespace dravik {
namespace {

// Keeps the refusal text and the change of the latest write, so that tests can compare the result
// directly and look at the rest afterwards.
struct property_write_back : testing::property_fill {
    std::string refusal;
    text_change change;

    write_back_result write(std::string_view name, std::string_view value) {
        // The position is still the one from the fill. Edits made in between do not adjust it,
        // which is how a write can meet a moved tag.
        write_back_outcome outcome = write_property_back(state, panel, lists, ed, *dictionary, position, name, value);
        refusal = outcome.refusal;
        change = outcome.change;
        return outcome.result;
    }
};

struct write_case {
    const char* name;
    const char* tag;
    const char* attribute;
    const char* value;
    const char* after;
    write_back_result result;
};

class property_write_back_cases : public property_write_back, public ::testing::WithParamInterface<write_case> {};

// The tag tree is marked outdated in the unchanged cases too, so the flag does not tell whether
// text was written.
TEST_P(property_write_back_cases, writes_the_value_into_the_tag_of_the_fill) {
    const write_case& c = GetParam();
    fill(c.tag);
    const std::string before(ed.text());
    EXPECT_EQ(write(c.attribute, c.value), c.result);
    EXPECT_EQ(ed.text(), c.after);
    EXPECT_TRUE(state.tag_tree_outdated);
    EXPECT_EQ(refusal, "");
    // The change, put back over the text after, gives the text before: what undoing it does.
    std::string undone(ed.text());
    // This must stop the test, because substr and replace throw when the start lies past the end
    // of the text.
    ASSERT_LE(change.start + change.inserted.size(), undone.size());
    EXPECT_EQ(undone.substr(change.start, change.inserted.size()), change.inserted);
    undone.replace(change.start, change.inserted.size(), change.removed);
    EXPECT_EQ(undone, before);
}

// Removing an attribute also takes the blank in front of it, while adding one puts a blank on both
// sides. An existing attribute keeps its written name and its own quotes. In the last case the
// bracket inside 'x>y' is quoted and does not end the tag.
INSTANTIATE_TEST_SUITE_P(
    cases, property_write_back_cases,
    ::testing::Values(
        write_case{"emptied_value_removes_the_attribute", "<td| width='10'>", "width", "", "<td>",
                   write_back_result::changed},
        write_case{"absent_attribute_goes_in_double_quotes", "<td|>", "height", "20", "<td height=\"20\" >",
                   write_back_result::changed},
        write_case{"value_replaced_inside_its_quotes", "<img| src='a.gif' alt=x>", "SRC", "b c.gif",
                   "<img src='b c.gif' alt=x>", write_back_result::changed},
        write_case{"same_value_rewrites_nothing", "<img| src=\"a.gif\">", "src", "a.gif", "<img src=\"a.gif\">",
                   write_back_result::unchanged},
        write_case{"empty_value_for_an_absent_attribute", "<img| src=a.gif>", "alt", "", "<img src=a.gif>",
                   write_back_result::unchanged},
        write_case{"other_quote_inside_a_quoted_value", "<p| title=\"x\">", "title", "it's", "<p title=\"it's\">",
                   write_back_result::changed},
        write_case{"tag_behind_text_and_before_another", "ab <img| src=a.gif alt='x>y'> <img src=b.gif>", "alt",
                   "", "ab <img src=a.gif> <img src=b.gif>", write_back_result::changed}),
    testing::case_name());

TEST_F(property_write_back, text_put_before_the_tag_after_the_fill_stops_the_write) {
    fill("<td| width=1><img src=a.gif>");
    ed.set_selection({0, 0});
    ed.replace_selection("xx");
    // Position 3 still falls inside the td tag, but the tag now starts at 2 instead of 0, so the
    // write is given up rather than made at a shifted place.
    EXPECT_EQ(write("height", "20"), write_back_result::stale_tag);
    EXPECT_EQ(ed.text(), "xx<td width=1><img src=a.gif>");
    EXPECT_TRUE(state.tag_tree_outdated);
}

TEST_F(property_write_back, a_value_that_cannot_stand_in_the_tag_is_refused_and_nothing_is_written) {
    fill("<img| src=\"a.gif\" alt=x>");
    // The quoting already in the tag decides: src stands in double quotes and cannot take one,
    // while the unquoted alt cannot take a blank. As nothing is written, the same fill serves the
    // three attempts.
    EXPECT_EQ(write("src", "a\"b"), write_back_result::refused);
    EXPECT_NE(refusal.find("quote"), std::string::npos) << refusal;
    EXPECT_EQ(write("alt", "two words"), write_back_result::refused);
    EXPECT_EQ(write("border", "1\""), write_back_result::refused) << "a new attribute goes in double quotes";
    EXPECT_EQ(ed.text(), "<img src=\"a.gif\" alt=x>");
}

struct refusal_case {
    const char* name;
    const char* value;
    // The quote character around the value, or 0 for a value without quotes.
    char quote;
    bool refused;
};

class value_refusals : public ::testing::TestWithParam<refusal_case> {};

TEST_P(value_refusals, a_value_must_not_end_its_own_quoting) {
    // value_refusal returns a message, and an empty one means the value is accepted.
    EXPECT_EQ(!value_refusal(GetParam().value, GetParam().quote).empty(), GetParam().refused);
}

// A quote of the other kind is allowed inside quotes, but no quote is accepted in an unquoted
// value. The empty value passes even unquoted, because it removes the attribute.
INSTANTIATE_TEST_SUITE_P(cases, value_refusals,
                         ::testing::Values(refusal_case{"double_in_double", "a\"b", '"', true},
                                           refusal_case{"single_in_double", "a'b", '"', false},
                                           refusal_case{"single_in_single", "it's", '\'', true},
                                           refusal_case{"blank_in_quotes", "a b", '"', false},
                                           refusal_case{"blank_unquoted", "a b", 0, true},
                                           refusal_case{"greater_than_unquoted", "a>b", 0, true},
                                           refusal_case{"quote_unquoted", "a'", 0, true},
                                           refusal_case{"plain_unquoted", "a.gif", 0, false},
                                           refusal_case{"empty_removes", "", 0, false}),
                         testing::case_name());

}  // namespace
}  // namespace dravik
