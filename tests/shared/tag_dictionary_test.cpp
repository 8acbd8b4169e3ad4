/*
 * Holds the tag dictionary to its slot numbers and to its rules for looking up names and closing
 * tags. The case table asks the built-in dictionary in both ways, and a walk over the slots then
 * checks that names and closing tags fit together. The last tests write to slots of a dictionary
 * of their own, or leave them all empty, to fix which slots are searched and which match wins.
 */
#include "shared/tag_dictionary.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/named_case.h"

namespace dravik {
namespace {

struct lookup_case {
    const char* name;
    bool closing;  // findendtag instead of findtag
    std::string text;
    int expected;
};

class tag_lookups : public ::testing::TestWithParam<lookup_case> {};

// The two lookups want different spellings: findtag takes the bare name, findendtag the whole
// closing tag with its brackets and slash. Neither trims blanks, but both ignore case.
TEST_P(tag_lookups, answer_the_slot_or_no_tag) {
    const lookup_case& c = GetParam();
    auto dictionary = make_builtin_tag_dictionary();
    int found = c.closing ? dictionary->findendtag(c.text) : dictionary->findtag(c.text);
    EXPECT_EQ(found, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    builtin, tag_lookups,
    ::testing::Values(
        lookup_case{"first_slot", false, "a", 0},
        lookup_case{"capitals", false, "TABLE", 80},
        lookup_case{"lower_case", false, "table", 80},
        lookup_case{"mixed_case", false, "LeGeNd", 52},
        lookup_case{"last_element", false, "var", 92},
        lookup_case{"comment_opener", false, "!--", 93},
        lookup_case{"template_head", false, "!--#TEMPLATE#editable#", 94},
        lookup_case{"last_builtin", false, "!--#template#repeat_entry#", 96},
        lookup_case{"empty_name", false, "", no_tag},
        lookup_case{"unknown_name", false, "blink", no_tag},
        lookup_case{"prefix_of_a_name", false, "tabl", no_tag},
        lookup_case{"name_with_brackets", false, "<table>", no_tag},
        lookup_case{"name_with_trailing_blank", false, "table ", no_tag},
        lookup_case{"closing_legend", true, "</legend>", 52},
        lookup_case{"closing_in_capitals", true, "</TABLE>", 80},
        lookup_case{"closing_of_first_slot", true, "</a>", 0},
        lookup_case{"closing_of_empty_element", true, "</br>", no_tag},
        lookup_case{"closing_without_slash", true, "<table>", no_tag},
        lookup_case{"closing_bare_name", true, "table", no_tag},
        lookup_case{"closing_empty", true, "", no_tag}),
    testing::case_name());

TEST(tag_dictionary, builtin_tables_hold_the_names_and_closing_tags) {
    auto dictionary = make_builtin_tag_dictionary();
    int with_closing = 0;
    for (int i = 0; i < tag_slot_count; ++i) {
        const std::string& name = dictionary->tag_names[static_cast<std::size_t>(i)];
        const std::string& closing = dictionary->closing_tags[static_cast<std::size_t>(i)];
        // Works in both directions: a gap among the built-in slots fails, and so does a filled
        // slot behind them.
        EXPECT_EQ(name.empty(), i >= builtin_tag_count) << "slot " << i;
        if (!closing.empty()) {
            ++with_closing;
            EXPECT_EQ(closing, "</" + name + ">") << "slot " << i;
            EXPECT_LT(i, element_tag_count);
        }
    }
    // The 13 are the elements listed below. The count together with the list proves that every
    // other element has a closing tag.
    EXPECT_EQ(with_closing, element_tag_count - 13);
    for (const char* empty : {"area", "base", "basefont", "br", "col", "frame", "hr", "img", "input", "isindex",
                              "link", "meta", "param"}) {
        EXPECT_EQ(dictionary->closing_tags[static_cast<std::size_t>(dictionary->findtag(empty))], "") << empty;
    }
    EXPECT_EQ(dictionary->closing_tags[52], "</legend>");
}

TEST(tag_dictionary, lookups_search_slots_below_200_and_take_the_first_match) {
    auto dictionary = make_builtin_tag_dictionary();
    dictionary->tag_names[150] = "custom";
    dictionary->tag_names[199] = "lastsearched";
    // Slot 199 is the last one searched, so a name or closing tag in slot 200 is stored but not
    // found.
    dictionary->tag_names[200] = "neversearched";
    dictionary->closing_tags[200] = "</neversearched>";
    // Repeats the name in slot 80 with other case; the lower slot has to win.
    dictionary->tag_names[120] = "TABLE";
    EXPECT_EQ(dictionary->findtag("Custom"), 150);
    EXPECT_EQ(dictionary->findtag("lastsearched"), 199);
    EXPECT_EQ(dictionary->findtag("neversearched"), no_tag);
    EXPECT_EQ(dictionary->findendtag("</neversearched>"), no_tag);
    EXPECT_EQ(dictionary->findtag("table"), 80);
}

TEST(tag_dictionary, empty_slots_never_match_an_empty_name) {
    // All slots of a dictionary made this way are empty, so a plain comparison would find the
    // empty name in slot 0. The lookups have to refuse it.
    tag_dictionary empty;
    EXPECT_EQ(empty.findtag(""), no_tag);
    EXPECT_EQ(empty.findendtag(""), no_tag);
    EXPECT_EQ(empty.findtag("a"), no_tag);
}

}  // namespace
}  // namespace dravik
