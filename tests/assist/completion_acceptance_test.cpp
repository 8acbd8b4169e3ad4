// What accepting an item does to the text and the caret: one replacement each.
#include <gtest/gtest.h>

#include "assist/completion_acceptance.h"
#include "assist/completion_state.h"
#include "support/editor_fixtures.h"
#include "support/named_case.h"

namespace dravik {
namespace {

using testing::doc;

// The text after the edit, with "|" at the caret.
std::string applied(const std::string& text, const completion_edit& edit) {
    // replace() silently shortens a length that runs past the end and throws only for a start past
    // it, so a range that is too long shows up only through this check.
    EXPECT_LE(edit.replaced.end(), text.size());
    std::string out = text;
    out.replace(edit.replaced.start, edit.replaced.length, edit.inserted);
    // The caret counts in the text after the replacement, not before it, so it is compared with
    // the new size. insert() would throw for a position past that size.
    EXPECT_LE(edit.caret, out.size());
    out.insert(edit.caret, "|");
    return out;
}

// One acceptance by the user. Both `before` and `after` carry the caret mark, so comparing `after`
// with the result of applied() checks the text and the caret position in one step.
struct acceptance_case {
    std::string name;
    std::string before;  // "|" marks the caret
    std::string item;
    std::string after;
};

class tag_name_acceptance : public ::testing::TestWithParam<acceptance_case> {};

// Runs once per row of tag_cases. For "x <bo|" the caret is 5 and the word starts at 3, so "bo"
// gives way to "body" and the caret lands at 7, behind the inserted name.
TEST_P(tag_name_acceptance, replaces_the_word_typed_after_the_bracket) {
    const acceptance_case& c = GetParam();
    const auto marked = doc(c.before);
    const completion_edit edit =
        name_acceptance(marked.text, static_cast<std::size_t>(marked.caret), completion_modes::tag_names, c.item);
    EXPECT_EQ(applied(marked.text, edit), c.after);
    EXPECT_EQ(edit.style, std::nullopt);  // the look found at the caret
}

// The item's own spelling wins over the typed one, so "BO" becomes "body". Only text before the
// caret is replaced: with the caret in the middle of "body", the "dy" behind it stays and the text
// reads "bodydy". A line end starts a word just as a bracket does.
const acceptance_case tag_cases[] = {
    {"typed_beginning", "x <bo|", "body", "x <body|"},
    {"typed_in_another_case", "<BO|", "body", "<body|"},
    {"nothing_typed", "<|", "table", "<table|"},
    {"text_behind_the_caret_stays", "<bo|dy>", "body", "<body|dy>"},
    {"only_the_word_after_the_line_end", "<p>\r\nbo|", "body", "<p>\r\nbody|"},
};

INSTANTIATE_TEST_SUITE_P(cases, tag_name_acceptance, ::testing::ValuesIn(tag_cases), testing::case_name{});

// The caret is 9, right behind the dot. "write" is inserted there and the caret moves to 14. If
// the edit took the text before the caret for a typed word, "document." would be lost.
TEST(member_acceptance, goes_in_behind_the_dot_without_removing_anything) {
    const auto marked = doc("document.|");
    const completion_edit edit = name_acceptance(marked.text, static_cast<std::size_t>(marked.caret),
                                                 completion_modes::document_members, "write");
    EXPECT_EQ(applied(marked.text, edit), "document.write|");
}

TEST(attribute_name_acceptance, writes_an_empty_quoted_value_in_the_tags_style) {
    // No dictionary is loaded here. The number only has to reach text_styles::tag() unchanged, so
    // that the inserted attribute is styled for the tag it belongs to.
    constexpr int body = 12;
    struct row {
        const char* before;
        const char* after;
    };
    // The caret ends between the two quotes, ready for a value. For "<body |" the insertion at 6
    // is ten characters long and the caret goes to 15, one before the closing quote. A beginning
    // such as "bg" or "BG" is replaced whole, a ">" behind the caret stays, and a line end
    // separates names as a blank does.
    for (const row& r : {row{"<body |", "<body bgcolor=\"|\""}, row{"<body bg|", "<body bgcolor=\"|\""},
                         row{"<body BG|>", "<body bgcolor=\"|\">"}, row{"<body\r\nbg|", "<body\r\nbgcolor=\"|\""}}) {
        const auto marked = doc(r.before);
        const completion_edit edit =
            attribute_acceptance(marked.text, static_cast<std::size_t>(marked.caret), "bgcolor", body, '"');
        EXPECT_EQ(applied(marked.text, edit), r.after) << r.before;
        EXPECT_EQ(edit.style, text_styles::tag(body));
    }
    const auto marked = doc("<body |");
    // The quote character is the caller's choice, and an apostrophe is used on both sides of the
    // value. The 6 is the caret position that the mark in "<body |" stands for.
    EXPECT_EQ(applied(marked.text, attribute_acceptance(marked.text, 6, "text", body, '\'')), "<body text='|'");
}

class value_acceptance_test : public ::testing::TestWithParam<acceptance_case> {};

// Whatever quotes stand around the caret beforehand, the result has one opening and one closing
// quote, with the caret behind the closing one. For the row with empty quotes the caret goes from
// 11 to 16, over "left" and the quote that was already there.
TEST_P(value_acceptance_test, quotes_the_value_exactly_once_and_leaves_the_caret_behind_it) {
    const acceptance_case& c = GetParam();
    const auto marked = doc(c.before);
    const completion_edit edit = value_acceptance(marked.text, static_cast<std::size_t>(marked.caret), c.item, '"');
    EXPECT_EQ(applied(marked.text, edit), c.after);
    EXPECT_EQ(edit.style, text_styles::attribute_value);
}

// The rows differ in which quotes exist already: none, both, only the opening one, or only the one
// behind the caret. A missing quote is added and an existing one is used, not doubled. Apostrophes
// in the text win over the '"' passed as the preferred quote.
const acceptance_case value_cases[] = {
    {"after_a_typed_equals", "<td align=|>", "left", "<td align=\"left\"|>"},
    {"after_a_typed_equals_and_a_beginning", "<td align=le|>", "left", "<td align=\"left\"|>"},
    {"between_the_quotes_of_an_accepted_name", "<td align=\"|\">", "left", "<td align=\"left\"|>"},
    {"typed_inside_those_quotes", "<td align=\"LE|\">", "left", "<td align=\"left\"|>"},
    {"after_a_typed_opening_quote", "<td align=\"le|>", "left", "<td align=\"left\"|>"},
    {"apostrophes_typed_by_the_user_are_kept", "<td align='le|'>", "left", "<td align='left'|>"},
    {"a_colour_code_between_quotes", "<body bgcolor=\"|\">", "#FF0000", "<body bgcolor=\"#FF0000\"|>"},
    {"a_colour_code_after_equals", "<body bgcolor=|>", "#FF0000", "<body bgcolor=\"#FF0000\"|>"},
    {"an_address_between_quotes", "<a href=\"|\">", "./b.html", "<a href=\"./b.html\"|>"},
    {"an_address_after_equals", "<a href=|>", "./b.html", "<a href=\"./b.html\"|>"},
    {"a_quote_after_a_bare_caret_closes", "<td align=|\">", "left", "<td align=\"left\"|>"},
    {"at_the_end_of_the_text", "<td align=\"|", "left", "<td align=\"left\"|"},
};

INSTANTIATE_TEST_SUITE_P(cases, value_acceptance_test, ::testing::ValuesIn(value_cases), testing::case_name{});

}  // namespace
}  // namespace dravik
