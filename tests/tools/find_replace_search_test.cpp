/*
 * Checks the searches behind finding and replacing: which search a scope and its options lead to,
 * how an occurrence is found in one text, where a search from the caret lands, which ranges a
 * replace-all touches, and how a walk goes through several open documents. Results are text_range
 * values, a start and a length in bytes, or nothing when there is no match. Most functions take
 * all they need as arguments; the walk is the exception, as its document_walk carries the progress
 * from one call to the next.
 */
#include "tools/find_replace_search.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/named_case.h"

namespace dravik {
namespace {

using scope = find_replace_scope;
using route = find_next_route;

// The four flags are positional: letter case, whole words, selection only, backwards.
constexpr find_replace_options none{};
constexpr find_replace_options match_case{true, false, false, false};
constexpr find_replace_options replace_whole_words{false, true, false, false};
constexpr find_replace_options selection_only{false, false, true, false};
constexpr find_replace_options backwards{false, false, false, true};
constexpr find_replace_options case_backwards{true, false, false, true};
constexpr find_replace_options case_words{true, true, false, false};
constexpr find_replace_options selection_backwards{false, false, true, true};

// In this table, whole words leads to no search in any scope. The shown document is searched with
// the other options given. The site scope does so only for a selection, and the open documents are
// searched backwards only when letter case is matched too.
TEST(find_replace_route, each_scope_and_set_of_options_runs_the_search_it_names) {
    struct row {
        scope where;
        find_replace_options options;
        route expected;
    };
    const row rows[] = {
        {scope::this_document, none, route::shown_document},
        {scope::this_document, case_backwards, route::shown_document},
        {scope::this_document, selection_backwards, route::shown_document},
        {scope::this_document, replace_whole_words, route::nothing},
        {scope::this_document, case_words, route::nothing},
        {scope::site_documents, none, route::nothing},
        {scope::site_documents, selection_only, route::shown_document},
        {scope::site_documents, {false, true, true, false}, route::nothing},
        {scope::open_documents, none, route::open_documents_forward},
        {scope::open_documents, match_case, route::open_documents_forward},
        {scope::open_documents, case_backwards, route::open_documents_backward},
        {scope::open_documents, backwards, route::nothing},
        {scope::open_documents, replace_whole_words, route::nothing},
        {scope::open_documents, selection_only, route::nothing},
    };
    for (const row& r : rows) {
        // The whole table runs as one test, so the trace is what names the failing row. The scope
        // is cast because a scoped enum has no printing of its own.
        SCOPED_TRACE(::testing::Message() << "scope " << static_cast<int>(r.where) << " options " << r.options.match_case
                                          << r.options.whole_words << r.options.selection_only
                                          << r.options.search_backwards);
        EXPECT_EQ(route_for(r.where, r.options), r.expected);
    }
}

TEST(occurrence_finder, finds_the_literal_text_with_or_without_letter_case) {
    // In "xa.bya.B" the candidates stand at 1 and 5. Starting from 2 skips the first, and matching
    // letter case rejects it because of its small "b".
    const occurrence_finder any_case("a.B", false);
    EXPECT_EQ(any_case.first_from("xa.bya.B", 0), (text_range{1, 3}));
    EXPECT_EQ(any_case.first_from("xa.bya.B", 2), (text_range{5, 3}));
    EXPECT_EQ(any_case.first_from("axb", 0), std::nullopt) << "the dot is no wildcard";
    const occurrence_finder exact("a.B", true);
    EXPECT_EQ(exact.first_from("xa.bya.B", 0), (text_range{5, 3}));
    // The accented letters take two bytes each, so the three characters found after "L'" give a
    // length of 5.
    EXPECT_EQ(occurrence_finder("\xC3\xA9t\xC3\xA9", false).first_from("L'\xC3\x89T\xC3\x89", 0), (text_range{2, 5}))
        << "letters beyond ASCII are compared without their case too";
    // An empty find text gives no match in either direction, rather than an empty range that a
    // repeated search could not get past.
    EXPECT_EQ(occurrence_finder("", false).first_from("abc", 0), std::nullopt);
    EXPECT_EQ(occurrence_finder("", false).last_within("abc", 3), std::nullopt);
}

// The second argument is an end bound: a match must end at or before it. In "aaaa" a bound of 3
// gives the match at 1, since the one at 2 would end at 4. A bound beyond the text, such as 99,
// counts as its end.
TEST(occurrence_finder, the_last_occurrence_lies_wholly_within_the_bytes_given) {
    const occurrence_finder finder("aa", true);
    EXPECT_EQ(finder.last_within("aaaa", 4), (text_range{2, 2})) << "overlapping occurrences count";
    EXPECT_EQ(finder.last_within("aaaa", 3), (text_range{1, 2}));
    EXPECT_EQ(finder.last_within("aaaa", 1), std::nullopt);
    EXPECT_EQ(finder.last_within("aaaa", 99), (text_range{2, 2}));
    EXPECT_TRUE(finder.is_whole_occurrence("aa"));
    EXPECT_FALSE(finder.is_whole_occurrence("aaa"));
    EXPECT_FALSE(finder.is_whole_occurrence(""));
}

// The comparison ignores letter case, and any selection other than the find text comes back
// unchanged. Otherwise the new caret is two characters after the start of the selection, whatever
// its length: from {2, 3} it goes to 4, still inside "FOO", while from {0, 1} in "ab" it goes to
// 2, beyond the selected "a".
TEST(step_over_selected_find_text, moves_the_caret_two_characters_on_only_over_the_find_text) {
    EXPECT_EQ(step_over_selected_find_text("x FOO foo", "foo", {2, 3}), (text_range{4, 0}));
    EXPECT_EQ(step_over_selected_find_text("x FOO foo", "foo", {2, 2}), (text_range{2, 2})) << "part of it";
    EXPECT_EQ(step_over_selected_find_text("x FOO foo", "foo", {5, 0}), (text_range{5, 0}));
    EXPECT_EQ(step_over_selected_find_text("\xC3\xA9\xC3\xA9", "\xC3\x89\xC3\x89", {0, 4}), (text_range{4, 0}))
        << "two characters, not two bytes";
    EXPECT_EQ(step_over_selected_find_text("ab", "a", {0, 1}), (text_range{2, 0}));
    EXPECT_EQ(step_over_selected_find_text("a", "a", {0, 1}), (text_range{1, 0})) << "never past the end";
}

// The selection stands for the caret as well: with length 0 it is a bare caret at its start.
struct caret_case {
    std::string name;
    std::string text;
    std::string find;
    find_replace_options options;
    text_range selection;
    std::optional<text_range> expected;
};

class find_from_caret_test : public ::testing::TestWithParam<caret_case> {};

// Forward, the search begins one character before the caret: caret 2 still finds the "b" at 1,
// while caret 3 begins at 2 and finds the one at 4. Backward, a match must end by the caret: "bc"
// at 4 ends at 6, so caret 6 finds it and caret 5 falls back to the one at 1. With the caret at 0,
// one character is still looked at, so "a" is found there.
TEST_P(find_from_caret_test, searches_as_the_options_say) {
    const caret_case& c = GetParam();
    EXPECT_EQ(find_from_caret(c.text, occurrence_finder(c.find, c.options.match_case), c.options.search_backwards,
                              c.selection, c.options.selection_only),
              c.expected);
}

// "abcABCabc": the caret's position decides; the character just before the caret is searched too.
INSTANTIATE_TEST_SUITE_P(
    cases, find_from_caret_test,
    ::testing::Values(
        caret_case{"forward_from_the_start", "abcABCabc", "b", none, {0, 0}, text_range{1, 1}},
        caret_case{"forward_takes_the_character_before_the_caret", "abcABCabc", "b", none, {2, 0}, text_range{1, 1}},
        caret_case{"forward_past_it", "abcABCabc", "b", none, {3, 0}, text_range{4, 1}},
        caret_case{"forward_with_letter_case", "abcABCabc", "b", match_case, {3, 0}, text_range{7, 1}},
        caret_case{"forward_past_the_last", "abcABCabc", "b", none, {9, 0}, std::nullopt},
        caret_case{"backward_within_the_bytes_before_the_caret", "abcABCabc", "bc", backwards, {6, 0}, text_range{4, 2}},
        caret_case{"backward_not_across_the_caret", "abcABCabc", "bc", backwards, {5, 0}, text_range{1, 2}},
        caret_case{"backward_with_letter_case", "abcABCabc", "bc", case_backwards, {9, 0}, text_range{7, 2}},
        caret_case{"backward_from_the_start_counts_one_character", "abc", "a", backwards, {0, 0}, text_range{0, 1}},
        caret_case{"selection_only_takes_a_match_that_begins_inside", "abcABCabc", "c", selection_only, {4, 3},
                   text_range{5, 1}},
        caret_case{"selection_only_refuses_one_beyond", "abcABCabc", "a", selection_only, {5, 1}, std::nullopt},
        caret_case{"selection_only_backward", "abcABCabc", "a", selection_backwards, {5, 2}, text_range{3, 1}},
        caret_case{"nothing_to_find_finds_nothing", "abc", "", none, {1, 0}, std::nullopt}),
    testing::case_name());

// The expected ranges count in the text as given. No replacement text is passed in, so its length
// cannot shift them.
struct replace_all_case {
    std::string name;
    std::string text;
    std::string find;
    find_replace_options options;
    std::vector<text_range> expected;
};

class replace_all_runs_test : public ::testing::TestWithParam<replace_all_case> {};

// Each search goes on after the end of the last run. In "aaaaa" the runs of "aa" are at 0 and 2,
// and the single letter left at 4 is too short for a third.
TEST_P(replace_all_runs_test, replaces_each_run_of_the_text_once) {
    const replace_all_case& c = GetParam();
    EXPECT_EQ(replace_all_runs(c.text, c.find, c.options), c.expected);
}

// Whole words gives an empty list even though each "a" here stands alone, in line with the routes
// above. Selection only reaches no further than the caret at the start of the text: "a a a" gives
// its first letter, "ba a" nothing.
INSTANTIATE_TEST_SUITE_P(
    cases, replace_all_runs_test,
    ::testing::Values(
        replace_all_case{"every_one", "a a a", "a", none, {{0, 1}, {2, 1}, {4, 1}}},
        replace_all_case{"without_letter_case", "A a", "a", none, {{0, 1}, {2, 1}}},
        replace_all_case{"with_letter_case", "A a", "a", match_case, {{2, 1}}},
        replace_all_case{"runs_never_overlap", "aaaaa", "aa", none, {{0, 2}, {2, 2}}},
        replace_all_case{"whole_words_replaces_nothing", "a a a", "a", replace_whole_words, {}},
        replace_all_case{"nothing_to_find", "a a a", "", none, {}},
        replace_all_case{"empty_text", "", "a", none, {}},
        // From the caret at offset 1 a backward search sees the first character only, and then
        // only what lies before the text it put in.
        replace_all_case{"backward_sees_the_first_character", "a a a", "a", backwards, {{0, 1}}},
        replace_all_case{"backward_from_elsewhere_finds_nothing", "b a a", "a", backwards, {}},
        // The selection ends at the caret after each replacement.
        replace_all_case{"selection_only_stops_after_the_first", "a a a", "a", selection_only, {{0, 1}}},
        replace_all_case{"selection_only_finds_none_past_the_caret", "ba a", "a", selection_only, {}}),
    testing::case_name());

// The walk begins at byte 3 of the second text, so its match at 4 comes first. The third text has
// none, then come the fourth and, after wrapping round, the first. Back in the second text, the
// match at 0 is not reported.
TEST(walk_open_documents, goes_on_through_the_next_documents_and_ends_back_where_it_began) {
    const std::vector<std::string_view> texts = {"x foo", "foo foo", "none", "foo"};
    const occurrence_finder finder("foo", false);
    // Begins in the second document after its first match.
    document_walk walk = document_walk::starting_at(1, texts[1], 3, false);
    std::vector<std::pair<int, std::size_t>> found;
    // The loop passes the same walk each time; a fresh one would find the first match again
    // without end.
    while (const std::optional<walk_match> match = walk_open_documents(texts, walk, finder))
        found.emplace_back(match->document, match->range.start);
    EXPECT_EQ(found, (std::vector<std::pair<int, std::size_t>>{{1, 4}, {3, 0}, {0, 2}}))
        << "onwards, from the last to the first, never the match before the caret it began at";
    EXPECT_EQ(walk.feind, 1);
    EXPECT_EQ(walk.ceind, 1);
    EXPECT_EQ(walk_open_documents(texts, walk, finder), std::nullopt) << "an ended walk stays ended";
}

// After a match the walk moves on by one position, not past the match, so "aa" in "aaa" is found
// at 0 and at 1. Replacing all, in contrast, takes runs that do not overlap.
TEST(walk_open_documents, overlapping_matches_each_come_once) {
    const std::vector<std::string_view> texts = {"aaa"};
    const occurrence_finder finder("aa", true);
    document_walk walk = document_walk::starting_at(0, texts[0], 0, false);
    std::vector<std::size_t> found;
    while (const std::optional<walk_match> match = walk_open_documents(texts, walk, finder))
        found.push_back(match->range.start);
    EXPECT_EQ(found, (std::vector<std::size_t>{0, 1}));
}

// The "foo" of the starting text would end at 3, past the caret at 2, so it is not found. The
// first text gives only 4, because "Foo" differs in case. The walk then wraps to the last text and
// takes its matches from the end, 6 before 2.
TEST(walk_open_documents, backwards_goes_from_the_first_to_the_last_and_ends) {
    const std::vector<std::string_view> texts = {"Foo foo", "foo", "x foo foo"};
    const occurrence_finder finder("foo", true);
    document_walk walk = document_walk::starting_at(1, texts[1], 2, true);
    std::vector<std::pair<int, std::size_t>> found;
    while (const std::optional<walk_match> match = walk_open_documents(texts, walk, finder))
        found.emplace_back(match->document, match->range.start);
    EXPECT_EQ(found, (std::vector<std::pair<int, std::size_t>>{{0, 4}, {2, 6}, {2, 2}}));
}

// With a single document the walk comes back to where it began and has to end there instead of
// circling. With no documents, the starting index 0 refers to no text, and the answer must still
// be nothing.
TEST(walk_open_documents, finds_nothing_without_a_match_or_documents) {
    const occurrence_finder finder("foo", false);
    const std::vector<std::string_view> one = {"bar"};
    document_walk walk = document_walk::starting_at(0, one[0], 0, false);
    EXPECT_EQ(walk_open_documents(one, walk, finder), std::nullopt);
    document_walk none_open = document_walk::starting_at(0, "", 0, false);
    EXPECT_EQ(walk_open_documents({}, none_open, finder), std::nullopt);
}

}  // namespace
}  // namespace dravik
