/*
 * Checks that a text search over one or several documents lists its matches, jumps to one, or says
 * why it could not finish. The tests build numbered documents in memory, run find_in_documents
 * over a set or find_from_caret over a single one, and read the find_outcome: its kind first, then
 * the listing, the place or the stop. Two tables cover ordinary queries and the rows of a listing,
 * while separate tests cover the match limit, costly expressions, a time budget and cancelling.
 * Positions are byte offsets from the start of the document, not of the line.
 */
#include "tools/document_search.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "listed_matches.h"
#include "support/cancelled_search.h"
#include "support/named_case.h"

namespace dravik {
namespace {

using kind = find_outcome::kind;

// One match taken out of the nested results, so that a case can state its whole expected listing
// as a flat list. In "foo bar\r\nxfoo foo" the second match has position 10: seven bytes of text,
// two of line end and the "x" come before it.
struct listed {
    std::int32_t document;
    std::size_t position;
    std::string matched;
    std::string line;
    bool operator==(const listed&) const = default;
};

// Lets a failed comparison print the values instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const listed& l) {
    return out << "{" << l.document << ", " << l.position << ", \"" << l.matched << "\", \"" << l.line << "\"}";
}

// Every listed match with the text of its row.
std::vector<listed> flatten(const search_results& results) {
    // The order of the results is kept, documents first, then lines, then matches, so comparing
    // the flat list also checks the order in which matches are reported.
    std::vector<listed> lines;
    for (const result_document& document : results.documents)
        for (const result_line& line : document.lines)
            for (const listed_match& match : document.matches_of(line))
                lines.push_back({document.document, match.position, match.matched, std::string(document.text_of(line))});
    return lines;
}

struct document_text {
    std::int32_t number;
    std::string filename;
    std::string text;
};

// The two documents most cases search: an untitled one and a saved one.
const std::vector<document_text> two_documents = {{1, "Untitiled-1.html", "foo bar\r\nxfoo foo"},
                                                  {2, "/site/b.html", "FOO"}};

// A case states its input and the one kind of outcome it expects. Fields left out at the end of an
// initializer keep their defaults, which is why a not_found case can stop after its kind.
struct search_case {
    std::string name;
    std::vector<document_text> documents;
    find_request request;
    // Unset: every document, whole words as the request says. Set: the first document from the
    // caret in that direction.
    std::optional<std::pair<find_direction, std::size_t>> from_caret;
    kind what;
    std::vector<listed> lines;  // with listed
    match_place place;          // with jump
};

class document_search_test : public ::testing::TestWithParam<search_case> {};

// The same body serves both entry points, so a row of the table chooses between them only by
// whether from_caret is set.
TEST_P(document_search_test, lists_or_jumps_as_the_request_asks) {
    const search_case& c = GetParam();
    std::vector<searched_document> documents;
    for (const document_text& d : c.documents) documents.push_back({d.number, d.filename, d.text});
    // find_in_documents takes the whole-word choice as an argument beside the request, so the
    // request's own flag is handed over here. The caret search gets a single document and is given
    // no such argument.
    const find_outcome outcome =
        c.from_caret ? find_from_caret(documents.front(), c.request, c.from_caret->first, c.from_caret->second)
                     : find_in_documents(documents, c.request, c.request.options.whole_word);
    // A wrong kind ends the test here, as the listing and the place mean little without the right
    // kind. The outcome's error text is printed to show why.
    ASSERT_EQ(outcome.what, c.what) << outcome.error;
    // Compared for every kind, not just listed: a jump, a miss or a bad pattern has to leave the
    // listing empty.
    EXPECT_EQ(flatten(outcome.results), c.lines);
    // The place is compared for a jump alone, since the other cases leave their expected place at
    // its default.
    if (c.what == kind::jump) {
        EXPECT_EQ(outcome.place, c.place);
    }
}

// With first set, the request asks for a jump to one match; without it, for a listing of the
// matches.
find_request query(std::string text, query_options options = {}, bool first = false) {
    return {std::move(text), options, first};
}
// The three flags are positional: letter case, whole word, regular expression. Swapping two of
// them still compiles but tests something else.
constexpr query_options matching_case{true, false, false};
constexpr query_options whole_words{false, true, false};
constexpr query_options expression{false, false, true};
constexpr auto up = find_direction::up;
constexpr auto down = find_direction::down;

// The caret cases use "x foo foo foo", with matches at 2, 6 and 10. Going down, a match that
// starts at the caret is passed over, so caret 2 jumps to 6 and caret 10 finds nothing. Going up
// from 11, the jump lands on 2, the first match of the document and not the nearest one, while
// listing up from 8 gives 2 and 6 in text order. For whole words the word's own start counts: with
// the caret at 1, "foo" at 2 in "a foo b" still lies ahead, although the space before it is at the
// caret.
INSTANTIATE_TEST_SUITE_P(
    table, document_search_test,
    ::testing::Values(
        search_case{"all_documents_in_any_case",
                    two_documents,
                    query("foo"),
                    {},
                    kind::listed,
                    {{1, 0, "foo", "foo bar"}, {1, 10, "foo", "xfoo foo"}, {1, 14, "foo", "xfoo foo"}, {2, 0, "FOO", "FOO"}}},
        search_case{"all_documents_matching_case",
                    two_documents,
                    query("foo", matching_case),
                    {},
                    kind::listed,
                    {{1, 0, "foo", "foo bar"}, {1, 10, "foo", "xfoo foo"}, {1, 14, "foo", "xfoo foo"}}},
        search_case{"first_match_of_the_first_document_that_has_one",
                    {{4, "a.html", "nothing"}, {7, "b.html", "so foo"}, {9, "c.html", "foo"}},
                    query("foo", {}, true),
                    {},
                    kind::jump,
                    {},
                    {7, 3}},
        search_case{"nothing_found", two_documents, query("zzz"), {}, kind::not_found},
        search_case{"literal_query_finds_only_its_text",
                    {{1, "a", "axb( a.b("}},
                    query("a.b("),
                    {},
                    kind::listed,
                    {{1, 5, "a.b(", "axb( a.b("}}},
        search_case{"broken_expression", two_documents, query("a.b(", expression), {}, kind::bad_pattern},
        search_case{"dollar_at_a_line_end", {{1, "a", "x foo\r\nbar"}}, query("foo$", expression), {}, kind::listed,
                    {{1, 2, "foo", "x foo"}}},
        search_case{"whole_word_lists_the_word_itself",
                    {{1, "a", "a foo b"}},
                    query("foo", whole_words),
                    {},
                    kind::listed,
                    {{1, 2, "foo", "a foo b"}}},
        search_case{"whole_word_neighbours_only_the_first",
                    {{1, "a", "x foo foo y"}},
                    query("foo", whole_words),
                    {},
                    kind::listed,
                    {{1, 2, "foo", "x foo foo y"}}},
        search_case{"whole_word_not_at_the_start_of_a_document", {{1, "a", "foo b"}}, query("foo", whole_words), {},
                    kind::not_found},
        search_case{"whole_word_at_a_line_start_listed_with_its_line",
                    {{1, "a", "a\r\nfoo\r\nb"}},
                    query("foo", whole_words),
                    {},
                    kind::listed,
                    {{1, 3, "foo", "foo"}}},
        search_case{"down_skips_a_match_at_the_caret", {{1, "a", "x foo foo foo"}}, query("foo", {}, true),
                    std::pair{down, std::size_t{2}}, kind::jump, {}, {1, 6}},
        search_case{"down_from_the_last_match_finds_nothing", {{1, "a", "x foo foo foo"}}, query("foo", {}, true),
                    std::pair{down, std::size_t{10}}, kind::not_found},
        search_case{"up_jumps_to_the_first_match_of_the_document", {{1, "a", "x foo foo foo"}},
                    query("foo", {}, true), std::pair{up, std::size_t{11}}, kind::jump, {}, {1, 2}},
        search_case{"up_lists_every_match_before_the_caret_in_order",
                    {{1, "a", "x foo foo foo"}},
                    query("foo"),
                    std::pair{up, std::size_t{8}},
                    kind::listed,
                    {{1, 2, "foo", "x foo foo foo"}, {1, 6, "foo", "x foo foo foo"}}},
        search_case{"down_lists_every_match_after_the_caret",
                    {{1, "a", "x foo foo foo"}},
                    query("foo"),
                    std::pair{down, std::size_t{6}},
                    kind::listed,
                    {{1, 10, "foo", "x foo foo foo"}}},
        search_case{"up_from_the_first_match_finds_nothing", {{1, "a", "x foo foo foo"}}, query("foo"),
                    std::pair{up, std::size_t{2}}, kind::not_found},
        search_case{"whole_word_from_the_caret_lists_the_word",
                    {{1, "a", "a foo b"}},
                    query("foo", whole_words),
                    std::pair{down, std::size_t{0}},
                    kind::listed,
                    {{1, 2, "foo", "a foo b"}}},
        search_case{"whole_word_qualifies_by_the_word_not_its_frame", {{1, "a", "a foo b"}},
                    query("foo", whole_words, true), std::pair{down, std::size_t{1}}, kind::jump, {}, {1, 2}},
        search_case{"broken_expression_from_the_caret", {{1, "a", "x"}}, query("(", expression),
                    std::pair{down, std::size_t{0}}, kind::bad_pattern}),
    testing::case_name{});

// The loop ends only because a search down passes over the match at the caret. If that match were
// found again, the caret would stay at 2 and the test would not finish.
TEST(document_search, find_next_walks_forward_through_the_matches_and_then_finds_none) {
    const std::string text = "x foo foo foo";
    const searched_document shown{1, "a", text};
    std::size_t caret = 0;
    std::vector<std::size_t> visited;
    for (;;) {
        const find_outcome outcome = find_from_caret(shown, query("foo", {}, true), down, caret);
        if (outcome.what != kind::jump) {
            EXPECT_EQ(outcome.what, kind::not_found);
            break;
        }
        // The caret goes to the start of the match, not its end, as it would after a jump, and the
        // next search begins from there.
        caret = outcome.place.position;
        visited.push_back(caret);
    }
    EXPECT_EQ(visited, (std::vector<std::size_t>{2, 6, 10}));
}

// An empty query matches at every place where it may, so it is the quickest way past the limit. A
// line here is four bytes long and gives three matches, so text of twice the limit in bytes holds
// about one and a half times the limit in matches.
TEST(document_search, an_empty_query_is_stopped_at_the_match_limit) {
    std::string text;
    while (text.size() < listed_match_limit * 2) text += "ab\r\n";
    // The second document also has places for an empty match, so its absence from the results
    // shows that the stop ends the whole search and not just the first document.
    const searched_document documents[] = {{1, "a", text}, {2, "b", "more"}};
    const find_outcome outcome = find_in_documents(documents, query(""), false);
    ASSERT_EQ(outcome.what, kind::listed);
    // Reaching the limit is no failure: the outcome stays listed and the stop inside the results
    // tells that the listing is cut short.
    EXPECT_EQ(outcome.results.stop.why, search_stop::kind::too_many);
    EXPECT_EQ(outcome.results.stop.filename, "a");
    // Three matches a line ("a", "b", line end), the one past the limit on line 333,334.
    EXPECT_EQ(outcome.results.stop.line_number, listed_match_limit / 3 + 1);
    // The match that went past the limit is not counted, though its line is the one the stop
    // names.
    EXPECT_EQ(outcome.results.match_count, listed_match_limit);
    ASSERT_EQ(outcome.results.documents.size(), 1u) << "the search ends at the limit";
    const std::vector<result_line>& lines = outcome.results.documents[0].lines;
    EXPECT_EQ(outcome.results.line_count, lines.size());
    // The second line starts at byte 4, so its empty matches stand before "a" at 4, before "b" at
    // 5 and at the line end at 6. Byte 7, inside the CR LF pair, must not appear.
    EXPECT_EQ(testing::matches_of(outcome.results.documents[0], lines[1]),
              (std::vector<listed_match>{{4, ""}, {5, ""}, {6, ""}}))
        << "no empty match between CR and LF";
    EXPECT_EQ(outcome.results.documents[0].text_of(lines[1]), "ab");
}

// Guards the boundary from the other side: only a match beyond the limit may stop the search. The
// text holds one match per byte and the second document holds none, so the count comes out at
// exactly the limit and the results must not be partial.
TEST(document_search, exactly_as_many_matches_as_the_limit_is_no_stop) {
    std::string text;
    for (std::size_t n = 0; n < listed_match_limit; ++n) text += "x";
    const searched_document documents[] = {{1, "a", text}, {2, "b", "none here"}};
    const find_outcome outcome = find_in_documents(documents, query("x"), false);
    ASSERT_EQ(outcome.what, kind::listed);
    EXPECT_FALSE(outcome.results.partial());
    EXPECT_EQ(outcome.results.match_count, listed_match_limit);
}

// Twelve lines, the last five of which the engine cannot get through with this expression: the
// nested repeat backtracks without end over a long run of "a" with no "b" after it.
std::string page_the_engine_gives_up_on() {
    std::string text;
    for (int line = 1; line <= 7; ++line) text += "<p>abab</p>\r\n";
    text += std::string(100'000, 'a') + "\r\n";
    for (int line = 9; line <= 12; ++line) text += "<p>abab</p>" + std::string(line < 12 ? "\r\n" : "");
    return text;
}
// The short lines have two "a" each, too few for the 25 repeats, so there the second branch
// matches and gives something to list. On the long run the first branch has to be tried, and that
// is where the engine gives up.
const std::string engine_limit_expression = "(.*a){25}b|ab";

TEST(document_search, an_expression_the_engine_gives_up_on_stops_the_search_at_its_line) {
    const std::string text = page_the_engine_gives_up_on();
    const searched_document documents[] = {{3, "page.html", text}, {4, "next.html", "ab"}};
    // The second document holds a plain "ab", which would be listed if the search went on after
    // the stop.
    const find_outcome outcome = find_in_documents(documents, query(engine_limit_expression, expression), false);
    ASSERT_EQ(outcome.what, kind::too_complex);
    const search_stop& stop = outcome.results.stop;
    EXPECT_EQ(stop.why, search_stop::kind::too_complex);
    EXPECT_EQ(stop.document, 3);
    EXPECT_EQ(stop.line_number, 8u);
    EXPECT_FALSE(stop.reason.empty());
    EXPECT_EQ(search_stop_message(stop),
              "The regular expression is too complex for this text (stopped at line 8 of page.html).");
    // The lines before the stop are listed; nothing after it, in this document or the next.
    EXPECT_EQ(outcome.results.line_count, 7u);
    ASSERT_EQ(outcome.results.documents.size(), 1u);
    EXPECT_EQ(outcome.results.documents[0].lines.back().line_number, 7u);
}

TEST(document_search, every_kind_of_search_tells_of_the_engine_giving_up) {
    const std::string text = page_the_engine_gives_up_on();
    const searched_document shown{1, "page.html", text};
    const find_request listing = query(engine_limit_expression, expression);
    const find_request jump = query("(.*a){25}b", expression, true);
    // Listing and jumping over a set, both of them down from the caret, and listing up. The upward
    // search starts at the end of the text so that the costly line lies before its caret.
    const find_outcome outcomes[] = {
        find_in_documents({&shown, 1}, listing, false),
        find_in_documents({&shown, 1}, jump, false),
        find_from_caret(shown, listing, down, 0),
        find_from_caret(shown, jump, down, 0),
        find_from_caret(shown, listing, up, text.size()),
    };
    for (const find_outcome& outcome : outcomes) {
        EXPECT_EQ(outcome.what, kind::too_complex);
        // Told at its own line, whether matches were found before it or not.
        EXPECT_EQ(outcome.results.stop.line_number, 8u);
    }
}

// Three lines with a match each, then a line of 2 MB that the pattern below backtracks over at
// every start position, each attempt within the engine's limits: minutes for the whole line.
std::string page_with_a_long_line_of_words() {
    // Each short line takes four bytes with its line end, so the long line begins at byte 12. The
    // cancelling test below uses that offset as a caret.
    std::string text = "a@\r\nb@\r\nc@\r\n";
    while (text.size() < 2'000'000) text += "lorem ipsum dolor sit amet, ";
    return text + "\r\nd@";
}
// The inner and outer repeats can divide the same letters in many ways, and all of them are tried
// when no "@" follows. A comma matches neither \w nor \s, so one attempt is confined to a single
// phrase; the cost comes from the number of start positions.
const std::string backtracking_expression = "(\\w+\\s?)+@";

TEST(document_search, a_search_past_its_budget_is_told_as_too_complex_at_the_line_it_had_reached) {
    const std::string text = page_with_a_long_line_of_words();
    const searched_document documents[] = {{3, "page.html", text}, {4, "next.html", "e@"}};
    // The budget is far shorter than the work on the long line, yet must leave time for the three
    // short lines before it, as their rows are expected below.
    regexp_watch watch(std::chrono::milliseconds(300));
    const find_outcome outcome =
        find_in_documents(documents, query(backtracking_expression, expression), false, &watch);
    ASSERT_EQ(outcome.what, kind::too_complex);
    EXPECT_EQ(search_stop_message(outcome.results.stop),
              "The regular expression is too complex for this text (stopped at line 4 of page.html).");
    // Running out of budget gives the same kind and message as the engine giving up by itself, so
    // the reason is the one place where the two can be told apart.
    EXPECT_NE(outcome.results.stop.reason.find("budget"), std::string::npos) << outcome.results.stop.reason;
    EXPECT_EQ(outcome.results.line_count, 3u);
}

TEST(document_search, a_cancelled_search_answers_cancelled_and_nothing_else) {
    const std::string text = page_with_a_long_line_of_words();
    const searched_document shown{3, "page.html", text};
    // Each search has to be busy on the long line when it is cancelled. The jump therefore starts
    // at byte 12, past the three short matches; from the top it would end at one of them before
    // any cancelling.
    const std::function<find_outcome(regexp_watch&)> searches[] = {
        [&](regexp_watch& watch) { return find_in_documents({&shown, 1}, query(backtracking_expression, expression), false, &watch); },
        [&](regexp_watch& watch) { return find_from_caret(shown, query(backtracking_expression, expression, true), down, 12, &watch); },
        [&](regexp_watch& watch) { return find_from_caret(shown, query(backtracking_expression, expression), down, 0, &watch); },
    };
    for (const auto& search : searches) {
        const find_outcome outcome = testing::cancelled_after(12, search);
        EXPECT_EQ(outcome.what, kind::cancelled);
        // The listing searches meet matches on the short lines before they are cancelled, and
        // those must be dropped rather than handed over as a partial result.
        EXPECT_EQ(outcome.results.match_count, 0u);
    }
}

// The rows a listing shows: one per line that holds matches, numbered from 1, with the byte
// positions of its matches, which the editor's caret counts in.
struct row_seen {
    std::int32_t document;
    std::size_t line_number;
    std::string text;
    std::vector<std::size_t> positions;
    bool operator==(const row_seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const row_seen& r) {
    out << "{" << r.document << ", line " << r.line_number << ", \"" << r.text << "\", at";
    for (std::size_t position : r.positions) out << " " << position;
    return out << "}";
}

// The documents of a case must be numbered 1, 2 and so on in their order, because the test finds a
// document's text again from its number.
struct rows_case {
    std::string name;
    std::vector<document_text> documents;
    std::string query;
    std::vector<row_seen> rows;
};

class listing_rows_test : public ::testing::TestWithParam<rows_case> {};

// Rebuilds the rows from the results and, on the way, checks them against the source text and the
// totals, so a wrong offset shows up even where the expected rows repeat the same mistake.
TEST_P(listing_rows_test, one_row_per_line_that_holds_matches) {
    const rows_case& c = GetParam();
    std::vector<searched_document> documents;
    for (const document_text& d : c.documents) documents.push_back({d.number, d.filename, d.text});
    const find_outcome outcome = find_in_documents(documents, query(c.query), false);
    ASSERT_EQ(outcome.what, kind::listed);
    std::vector<row_seen> rows;
    std::size_t matches = 0;
    for (const result_document& document : outcome.results.documents)
        for (const result_line& line : document.lines) {
            row_seen row{document.document, line.line_number, std::string(document.text_of(line)), {}};
            // Numbers start at 1 and the vector at 0. at() throws on a number outside the case's
            // documents, so a wrong number fails the test instead of reading past the end.
            const std::string_view text = c.documents.at(static_cast<std::size_t>(document.document - 1)).text;
            for (const listed_match& match : document.matches_of(line)) {
                EXPECT_EQ(text.substr(match.position, match.matched.size()), match.matched)
                    << "the matched text stands at its position";
                row.positions.push_back(match.position);
            }
            // Adds up the count each line states for itself, which must agree with the total of
            // the whole search.
            matches += line.count;
            rows.push_back(std::move(row));
        }
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(outcome.results.line_count, c.rows.size());
    EXPECT_EQ(outcome.results.match_count, matches);
}

INSTANTIATE_TEST_SUITE_P(
    table, listing_rows_test,
    ::testing::Values(
        rows_case{"two_matches_on_one_line_are_one_row",
                  {{1, "a", "<p>foo foo</p>\r\nbar"}},
                  "foo",
                  {{1, 1, "<p>foo foo</p>", {3, 7}}}},
        rows_case{"matches_on_neighbouring_lines_are_a_row_each",
                  {{1, "a", "foo\r\nfoo\r\nfoo foo\r\nx"}},
                  "foo",
                  {{1, 1, "foo", {0}}, {1, 2, "foo", {5}}, {1, 3, "foo foo", {10, 14}}}},
        rows_case{"a_match_at_the_end_of_a_last_line_without_a_line_end",
                  {{1, "a", "a\r\n\r\nend foo"}},
                  "foo",
                  {{1, 3, "end foo", {9}}}},
        rows_case{"characters_of_several_bytes_before_a_match",
                  {{1, "a", "\u00e9 \u00fc foo\r\n\u017efoo \u20acfoo"}},
                  "foo",
                  {{1, 1, "\u00e9 \u00fc foo", {6}}, {1, 2, "\u017efoo \u20acfoo", {13, 20}}}},
        rows_case{"a_match_over_a_line_end_is_on_the_line_it_starts",
                  {{1, "a", "foo bar\r\nxbar\r\nx"}},
                  "r\r\nx",
                  {{1, 1, "foo bar", {6}}, {1, 2, "xbar", {12}}}},
        rows_case{"the_same_line_of_two_documents_is_two_rows",
                  two_documents,
                  "foo",
                  {{1, 1, "foo bar", {0}}, {1, 2, "xfoo foo", {10, 14}}, {2, 1, "FOO", {0}}}}),
    testing::case_name{});

// Names are compared letter for letter, without trimming or ignoring case. An unknown or empty
// name gives no direction instead of falling back to a default one.
TEST(document_search, directions_are_named_exactly) {
    EXPECT_EQ(find_direction_named("All"), find_direction::all);
    EXPECT_EQ(find_direction_named("Up"), find_direction::up);
    EXPECT_EQ(find_direction_named("Down"), find_direction::down);
    for (const char* other : {"down", "DOWN", "All ", "", "Sideways"}) EXPECT_EQ(find_direction_named(other), std::nullopt) << other;
}

}  // namespace
}  // namespace dravik
