// Which list Ctrl+Space offers at each kind of caret position.
#include <gtest/gtest.h>

#include "assist/completion_context.h"
#include "assist_fixtures.h"
#include "support/editor_fixtures.h"
#include "support/named_case.h"

namespace dravik {
namespace {

using testing::doc;
using testing::exact_editor;

// `expected` is filled in the order kind, tag number, attribute name, the three fields the test
// compares.
struct context_case {
    std::string name;
    std::string text;  // "|" marks the caret
    completion_context expected;
};

// GoogleTest finds this through the argument's namespace and uses it to print the parameter.
// Without it, a failure message would show the raw bytes of the struct.
void PrintTo(const context_case& c, std::ostream* out) { *out << c.name; }

// GoogleTest builds a new fixture object for each case, so each caret position is classified with
// a freshly loaded dictionary and nothing carries over from the case before.
class find_context : public ::testing::TestWithParam<context_case> {
protected:
    std::unique_ptr<tag_dictionary> dictionary = testing::load_shipped_dictionary();
};

TEST_P(find_context, classifies_the_caret) {
    const context_case& c = GetParam();
    const auto marked = doc(c.text);
    // The editor is declared before the mirror built on it, so it is also destroyed after it. The
    // lists and completion values start out empty for each case, so the result depends on the
    // text, the caret and the dictionary alone.
    exact_editor editor(marked.text);
    editor_text_mirror mirror(editor);
    tag_attribute_lists lists;
    completion_values completion;
    const completion_context found = autoc_find_context(mirror, *dictionary, lists, completion, marked.caret);
    EXPECT_EQ(found.kind, c.expected.kind);
    EXPECT_EQ(found.tag_index, c.expected.tag_index);
    EXPECT_EQ(found.attribute_name, c.expected.attribute_name);
}

// The case table below is a constant and cannot ask a loaded dictionary for its tag numbers, so
// they are fixed here. find_context_numbers compares them with the shipped data.
constexpr int table = 80;
constexpr int body = 12;
constexpr int td = 82;

// Several rows mark a border between two answers. "border|=1" is still "A" while "border=1|" is
// "V". Directly behind a closing quote the answer stays "V" with the attribute's name, and one
// blank further on it becomes "A". The blank right behind a tag name is a case of its own: kind
// and attribute name are empty and the tag number is 0, not the number of the tag. An attribute
// name is reported only with "V".
const context_case context_cases[] = {
    {"between_tags", "<p>ab|c</p>", {"T", -1, "888NONE888"}},
    {"at_the_start_of_the_text", "|<p>", {"T", -1, "888NONE888"}},
    {"inside_an_end_tag", "</p|>", {"T", -1, "888NONE888"}},
    {"inside_an_unknown_tag", "<mytag a=\"1|\">", {"T", -1, "888NONE888"}},
    {"directly_after_an_attribute_name", "<table border|=1>", {"A", table, "888NONE888"}},
    {"inside_an_attribute_name", "<table bo|rder=1>", {"A", table, "888NONE888"}},
    {"at_the_start_of_a_quoted_value", "<body bgcolor=\"|#FF0000\">", {"V", body, "bgcolor"}},
    {"inside_a_quoted_value", "<body bgcolor=\"#F|F0000\">", {"V", body, "bgcolor"}},
    {"at_the_end_of_a_quoted_value", "<body bgcolor=\"#FF0000|\">", {"V", body, "bgcolor"}},
    {"just_behind_the_closing_quote", "<body bgcolor=\"#FF0000\"|>", {"V", body, "bgcolor"}},
    {"after_a_space_behind_the_closing_quote", "<body bgcolor=\"#FF0000\" |>", {"A", body, "888NONE888"}},
    {"at_the_end_of_a_bare_value", "<table border=1|>", {"V", table, "border"}},
    {"right_after_a_typed_equals_sign", "<td align=\"left\" valign=|>", {"V", td, "valign"}},
    {"the_later_of_two_attributes", "<td align=\"left\" valign=\"t|op\">", {"V", td, "valign"}},
    {"right_behind_a_tag_name_and_space", "<table |>", {"", 0, ""}},
    {"right_behind_a_tag_name_and_space_at_the_end", "<table |", {"", 0, ""}},
    {"before_the_first_attribute", "<table | border=1>", {"", 0, ""}},
};

INSTANTIATE_TEST_SUITE_P(positions, find_context, ::testing::ValuesIn(context_cases), testing::case_name{});

// If the shipped configuration moves a tag to another slot, this test fails along with the rows
// above and shows that the constants are out of step, not the classification.
TEST(find_context_numbers, the_tag_numbers_above_are_the_shipped_ones) {
    auto dictionary = testing::load_shipped_dictionary();
    EXPECT_EQ(dictionary->findtag("table"), table);
    EXPECT_EQ(dictionary->findtag("body"), body);
    EXPECT_EQ(dictionary->findtag("td"), td);
}

}  // namespace
}  // namespace dravik
