// Which ">" closes its start tag, and with what.
#include <gtest/gtest.h>

#include "assist/tag_closing.h"
#include "support/editor_fixtures.h"
#include "support/named_case.h"

namespace dravik {
namespace {

using testing::doc;

// A case without markup expects plain typing. Otherwise markup is the whole replacement for the
// key, the typed ">" included, so "<p|" gives "></p>".
struct closing_case {
    std::string name;
    std::string text;  // "|" marks the caret where ">" is typed
    std::optional<std::string> markup;
};

class typed_gt : public ::testing::TestWithParam<closing_case> {
protected:
    std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();
};

TEST_P(typed_gt, closes_a_known_open_tag_with_an_end_tag) {
    const closing_case& c = GetParam();
    const auto marked = doc(c.text);
    // The caret is an offset into the text after doc has taken the "|" out.
    const auto found = closing_for_typed_gt(marked.text, static_cast<std::size_t>(marked.caret), *dictionary);
    if (!c.markup) {
        // The streamed message is evaluated only when the expectation fails, so the optional is
        // dereferenced only while it holds a value.
        EXPECT_FALSE(found.has_value()) << found->markup;
        return;
    }
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->markup, *c.markup);
    // Both functions must agree on the tag, since the index goes along with the markup.
    EXPECT_EQ(found->tag, get_tag_index_before_caret(marked.text, static_cast<std::size_t>(marked.caret), *dictionary));
}

// Only a space ends the name: "<p\tclass=x" is looked up as "p\tclass=x" and found nowhere.
// "<table border=1>x" is different, as its name still reads "table"; the refusal there depends on
// the ">" already standing before the caret.
const closing_case closing_cases[] = {
    {"p", "<p|", "></p>"},
    {"upper_case_start_tag_gets_a_lower_case_end_tag", "<P|", "></p>"},
    {"name_ends_at_the_first_space", "<table border=1|", "></table>"},
    {"in_the_middle_of_the_text", "x<b|y", "></b>"},
    {"template_marker", "<!--#template#editable# name|", std::nullopt},
    {"br_has_no_end_tag", "<br|", std::nullopt},
    {"img_has_no_end_tag", "<img src=x|", std::nullopt},
    {"meta_has_no_end_tag", "<meta name=x|", std::nullopt},
    {"input_has_no_end_tag", "<input|", std::nullopt},
    {"end_tag", "</p|", std::nullopt},
    {"unknown_name", "<mytag|", std::nullopt},
    {"comment", "<!-- x --|", std::nullopt},
    {"tab_inside_the_name", "<p\tclass=x|", std::nullopt},
    {"line_end_inside_the_name", "<p\r\nclass=x|", std::nullopt},
    {"after_a_complete_tag_without_space", "<p>text|", std::nullopt},
    {"after_a_complete_tag_with_attributes", "<table border=1>x|", std::nullopt},
    {"no_bracket_before_the_caret", "table|", std::nullopt},
    {"at_the_start", "|<p", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(cases, typed_gt, ::testing::ValuesIn(closing_cases), testing::case_name{});

TEST(tag_index_before_caret, reads_the_name_up_to_the_first_space_or_the_caret) {
    auto dictionary = make_builtin_tag_dictionary();
    const int table = dictionary->findtag("table");
    // Offset 13 is the end of the text, yet the name stops at the space after "table".
    EXPECT_EQ(get_tag_index_before_caret("<table border", 13, *dictionary), table);
    EXPECT_EQ(get_tag_index_before_caret("<table border", 4, *dictionary), no_tag);  // "tab"
    EXPECT_EQ(get_tag_index_before_caret("<table", 6, *dictionary), table);
    EXPECT_EQ(get_tag_index_before_caret("<table>", 7, *dictionary), no_tag);  // "table>"
    EXPECT_EQ(get_tag_index_before_caret("table", 5, *dictionary), no_tag);
    EXPECT_EQ(get_tag_index_before_caret("<table", 0, *dictionary), no_tag);
    // A caret beyond the end counts as the end, so 99 reads the same name as 6.
    EXPECT_EQ(get_tag_index_before_caret("<table", 99, *dictionary), table);
    EXPECT_EQ(get_tag_index_before_caret("", 0, *dictionary), no_tag);
}

}  // namespace
}  // namespace dravik
