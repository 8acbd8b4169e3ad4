/*
 * Checks how the word before the caret is found and what would be done with it as the name of a
 * snippet. The word cases call the search directly on a text. The others write files into a folder
 * of their own, plan an expansion through a store on that folder and look at the plan's action,
 * replaced range, text or names. A plan is a plain value, so no document is needed. A file has to
 * be written before the call to expand that is meant to see it.
 */
#include "assist/snippet_expansion.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "support/editor_fixtures.h"
#include "support/named_case.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using action = snippet_expansion::action;
using testing::doc;

struct expansion_word_case {
    std::string name;
    std::string text;  // "|" marks the caret
    // Start offset and length in bytes. No value means that no word was found, which is another
    // answer than an empty word, a range of length 0.
    std::optional<text_range> word;
};

// GoogleTest finds this by argument-dependent lookup and shows the name where it would otherwise
// dump the bytes of the case.
void PrintTo(const expansion_word_case& c, std::ostream* out) { *out << c.name; }

class snippet_words : public ::testing::TestWithParam<expansion_word_case> {};

TEST_P(snippet_words, run_back_to_the_last_blank_cr_or_lf) {
    const testing::marked_text marked = doc(GetParam().text);
    EXPECT_EQ(snippet_word_before(marked.text, static_cast<std::size_t>(marked.caret)), GetParam().word);
}

// In "x \ttbl" the blank stands at 1, so the word runs from 2 to the caret at 6 and takes the tab
// with it: {2, 4}. With no blank, CR or LF before the caret there is no word, even if letters
// stand there.
INSTANTIATE_TEST_SUITE_P(
    cases, snippet_words,
    ::testing::Values(expansion_word_case{"after_blank", "x tbl|", text_range{2, 3}},
                      expansion_word_case{"tab_belongs_to_the_word", "x \ttbl|", text_range{2, 4}},
                      expansion_word_case{"after_crlf", "<p>\r\ntbl|", text_range{5, 3}},
                      expansion_word_case{"after_lone_lf", "a\ntbl|", text_range{2, 3}},
                      expansion_word_case{"after_lone_cr", "a\rtbl|", text_range{2, 3}},
                      expansion_word_case{"caret_inside_a_word", "x tb|l", text_range{2, 2}},
                      expansion_word_case{"caret_after_blank_gives_empty_word", "x |", text_range{2, 0}},
                      expansion_word_case{"blank_after_caret_not_seen", "tbl| x", std::nullopt},
                      expansion_word_case{"first_word_of_text", "tbl|", std::nullopt},
                      expansion_word_case{"tab_is_no_boundary", "x\ttbl|", std::nullopt},
                      expansion_word_case{"start_of_text", "|x tbl", std::nullopt},
                      expansion_word_case{"empty_text", "|", std::nullopt}),
    testing::case_name{});

TEST(snippet_words_edge, caret_past_the_end_is_taken_as_the_end) {
    EXPECT_EQ(snippet_word_before("x tbl", 99), (text_range{2, 3}));
}

class snippet_expansions : public ::testing::Test {
protected:
    // The caret mark is taken out before planning, so ranges in the plan count in the text without
    // "|".
    snippet_expansion expand(std::string_view marked) {
        const testing::marked_text text = doc(marked);
        return plan_snippet_expansion(text.text, static_cast<std::size_t>(text.caret), store);
    }

    // Stays above the store, whose initialiser uses its path: members are initialised in the order
    // of declaration.
    testing::temp_folder folder;
    snippet_store store{folder.path()};
};

TEST_F(snippet_expansions, word_naming_a_snippet_is_replaced_by_its_text) {
    folder.write("snippets/hvws_tbl", "<table>\r\n</table>");
    const snippet_expansion plan = expand("x tbl|");
    EXPECT_EQ(plan.what, action::insert);
    EXPECT_EQ(plan.replaced, (text_range{2, 3}));
    EXPECT_EQ(plan.text, "<table>\r\n</table>");
}

TEST_F(snippet_expansions, empty_snippet_inserts_an_empty_text) {
    folder.write("snippets/hvws_none", "");
    const snippet_expansion plan = expand("x none|");
    EXPECT_EQ(plan.what, action::insert);
    EXPECT_EQ(plan.text, "");
}

TEST_F(snippet_expansions, empty_word_takes_the_snippet_with_the_empty_name) {
    folder.write("snippets/hvws_tbl", "t");
    EXPECT_EQ(expand("x |").what, action::show_list);
    folder.write("snippets/hvws_", "unnamed");
    const snippet_expansion plan = expand("x |");
    EXPECT_EQ(plan.what, action::insert);
    EXPECT_EQ(plan.replaced, (text_range{2, 0}));
    EXPECT_EQ(plan.text, "unnamed");
}

// The word here is the tab plus "tbl", so it does not match the snippet "tbl" even once that file
// exists. "Hvws_b" is missing from the names because the prefix is compared with its case.
TEST_F(snippet_expansions, unknown_word_offers_every_snippet_and_creates_the_folder) {
    EXPECT_EQ(expand("x \ttbl|").what, action::show_list);
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("snippets")));
    folder.write("snippets/hvws_tbl", "t");
    folder.write("snippets/hvws_a", "a");
    folder.write("snippets/Hvws_b", "b");
    const snippet_expansion plan = expand("x \ttbl|");
    EXPECT_EQ(plan.what, action::show_list);
    EXPECT_THAT(plan.names, ::testing::UnorderedElementsAre("tbl", "a"));
}

TEST_F(snippet_expansions, first_word_of_the_text_does_nothing) {
    EXPECT_EQ(expand("tbl|").what, action::none);
    EXPECT_EQ(expand("|").what, action::none);
    EXPECT_FALSE(std::filesystem::exists(folder.file("snippets")));
}

// Both files exist, so a plain join of folder, prefix and word could reach them: "snippets/hvws_"
// followed by "/../../secret" leads by its dots to "secret" beside the snippet folder.
TEST_F(snippet_expansions, word_with_a_slash_names_no_snippet) {
    folder.write("snippets/hvws_a/b", "inside a folder");
    folder.write("secret", "outside");
    EXPECT_EQ(expand("x a/b|").what, action::show_list);
    EXPECT_EQ(expand("x /../../secret|").what, action::show_list);
}

}  // namespace
}  // namespace dravik
