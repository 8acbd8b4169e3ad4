/*
 * Pins down how the regexp class searches, replaces and gives up on UTF-8 text. Tables of cases
 * drive the parameterised tests for matches, replacements, line ends and the place where the
 * engine stopped; single tests cover the rest. Offsets and lengths are counted in bytes
 * throughout, though a match takes whole characters. A search that ends early reports it through
 * last_stop, which must be read after the call, since an empty or short list of matches does not
 * tell it from a finished search. The later tests build texts long enough to reach the limits of
 * engine, budget or cancellation.
 */
#include "platform/regexp.h"

#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <chrono>

#include "support/cancelled_search.h"
#include "support/named_case.h"

namespace dravik {
namespace {

// One row of the match table: a pattern with its three switches, the text, and every match
// expected, in order. An empty list means that the pattern is valid but finds nothing.
struct match_case {
    const char* name;
    const char* pattern;
    bool global, ignore_case, multiline;
    std::string text;
    std::vector<std::pair<std::size_t, std::string>> expected;  // offset, value
};

// GoogleTest prints a parameter through this operator when a case fails, so the report shows the
// case's name instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const match_case& c) { return out << c.name; }

class regexp_matches : public ::testing::TestWithParam<match_case> {};

TEST_P(regexp_matches, finds_expected_offsets_and_values) {
    const match_case& c = GetParam();
    regexp re(c.pattern, c.global, c.ignore_case, c.multiline);
    ASSERT_TRUE(re.valid()) << re.error();
    std::vector<regexp_match> found = re.execute(c.text);
    // This has to be an ASSERT: with fewer matches expected than found, the loop would read past
    // the end of c.expected.
    ASSERT_EQ(found.size(), c.expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].offset, c.expected[i].first) << "match " << i;
        EXPECT_EQ(found[i].value, c.expected[i].second) << "match " << i;
        EXPECT_EQ(found[i].length, c.expected[i].second.size()) << "match " << i;
    }
}

// Two rows are worth tracing. For "x*" over the two bytes of "é" and an "x", the empty match at 0
// is followed by "x" at 2, never by a match at 1 inside the character, and then by the empty match
// at 3. In the \G row the search from 0 passes the "a" at 1, 2 and 3, as none follows a line end
// or a match; it takes 5 after the line feed, then 8 after the next one, and 9 because the match
// at 8 ended there.
INSTANTIATE_TEST_SUITE_P(
    table, regexp_matches,
    ::testing::Values(
        match_case{"single_takes_first", "<[a-z]+>", false, false, false, "<a><b>", {{0, "<a>"}}},
        match_case{"global_takes_all", "<[a-z]+>", true, false, false, "<a> <b>", {{0, "<a>"}, {4, "<b>"}}},
        match_case{"case_sensitive_by_default", "table", true, false, false, "TABLE table", {{6, "table"}}},
        match_case{"ignore_case", "table", true, true, false, "TABLE table", {{0, "TABLE"}, {6, "table"}}},
        match_case{"caret_without_multiline", "^b", true, false, false, "a\r\nb", {}},
        match_case{"caret_with_multiline", "^b", true, false, true, "a\r\nb\r\nb", {{3, "b"}, {6, "b"}}},
        match_case{"byte_offsets_after_e_acute", "<p>", true, false, false, "\xC3\xA9t\xC3\xA9<p>", {{5, "<p>"}}},
        match_case{"dot_takes_whole_character", "t.t", false, false, false, "xt\xC3\xA9t", {{1, "t\xC3\xA9t"}}},
        match_case{"invalid_bytes_tolerated", "<b>", true, false, false, "\xFF\xFE<b>\xC3<b>", {{2, "<b>"}, {6, "<b>"}}},
        match_case{"empty_matches_step_over_characters", "x*", true, false, false, "\xC3\xA9x",
                   {{0, ""}, {2, "x"}, {3, ""}}},
        match_case{"no_match", "zzz", true, false, false, "abc", {}},
        match_case{"tag_pattern", "<[a-zA-Z!/][^>]*>", true, false, false, "a<b c='1'>d</b><!-- x -->",
                   {{1, "<b c='1'>"}, {11, "</b>"}, {15, "<!-- x -->"}}},
        // \G holds where the search starts and right after a match, never where a search went on
        // after trying some start positions in vain.
        match_case{"search_start_only_where_searching_began_or_a_match_ended", "(?:^|\\G)a", true, false, true,
                   "xaaa\nab\naa", {{5, "a"}, {8, "a"}, {9, "a"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(regexp, submatches_carry_offsets_and_unmatched_groups) {
    regexp re("(\\w+)=(\"([^\"]*)\"|(\\w+))", true);
    std::vector<regexp_match> found = re.execute("<img src=\"\xC3\xA9.gif\" alt=b>");
    ASSERT_EQ(found.size(), 2u);
    // Submatches leave out the whole match, so index 0 is group 1. All four groups have an entry
    // in each match, matched or not, which keeps the index of a group fixed whichever alternative
    // was taken.
    ASSERT_EQ(found[0].submatches.size(), 4u);
    EXPECT_EQ(found[0].submatches[0].value, "src");
    EXPECT_EQ(found[0].submatches[0].offset, 5u);
    EXPECT_EQ(found[0].submatches[2].value, "\xC3\xA9.gif");
    EXPECT_EQ(found[0].submatches[2].offset, 10u);
    EXPECT_FALSE(found[0].submatches[3].matched);
    EXPECT_EQ(found[1].submatches[0].value, "alt");
    EXPECT_FALSE(found[1].submatches[2].matched);
    EXPECT_EQ(found[1].submatches[3].value, "b");
}

struct replace_case {
    const char* name;
    const char* pattern;
    bool global;
    const char* text;
    const char* replacement;
    const char* expected;
};

std::ostream& operator<<(std::ostream& out, const replace_case& c) { return out << c.name; }

class regexp_replaces : public ::testing::TestWithParam<replace_case> {};

TEST_P(regexp_replaces, expands_references) {
    const replace_case& c = GetParam();
    EXPECT_EQ(regexp(c.pattern, c.global).replace(c.text, c.replacement), c.expected);
}

// "$10" with only one group is read as "$1" followed by a plain 0, giving "a0". "$2" has no such
// fallback and stays as written. "$$" gives one dollar, so "[$&$$]" turns the match "1" into
// "[1$]".
INSTANTIATE_TEST_SUITE_P(
    table, regexp_replaces,
    ::testing::Values(
        replace_case{"first_only", "b", false, "abab", "X", "aXab"},
        replace_case{"global", "b", true, "abab", "X", "aXaX"},
        replace_case{"groups_swapped", "(\\w+)-(\\w+)", true, "ab-cd ef-gh", "$2-$1", "cd-ab gh-ef"},
        replace_case{"whole_match_and_dollar", "\\d+", true, "a1b22", "[$&$$]", "a[1$]b[22$]"},
        replace_case{"missing_group_stays_literal", "(a)", true, "a", "$2$1", "$2a"},
        replace_case{"two_digit_reference_falls_back", "(a)", true, "a", "$10", "a0"},
        replace_case{"trailing_dollar", "a", true, "a", "x$", "x$"},
        replace_case{"utf8_text_untouched", "<i>", true, "\xC3\xA9<i>\xC3\xA9", "<em>", "\xC3\xA9<em>\xC3\xA9"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(regexp, bad_pattern_reports_and_matches_nothing) {
    regexp re("(unclosed", true);
    EXPECT_FALSE(re.valid());
    EXPECT_NE(re.error().find("offset"), std::string::npos) << re.error();
    // The text equals the pattern, so a fallback to plain text search would be caught here. An
    // invalid expression finds nothing and hands the text back unchanged.
    EXPECT_TRUE(re.execute("(unclosed").empty());
    EXPECT_FALSE(re.test("(unclosed"));
    EXPECT_EQ(re.replace("(unclosed", "x"), "(unclosed");
}

TEST(regexp, changing_switches_recompiles) {
    regexp re("abc", true);
    EXPECT_FALSE(re.test("ABC"));
    re.set_ignore_case(true);
    EXPECT_TRUE(re.test("ABC"));
    re.set_pattern("(");
    EXPECT_FALSE(re.valid());
    re.set_pattern("b");
    EXPECT_TRUE(re.valid());
    // The case switch set earlier outlives both changes of pattern, including the invalid one: "b"
    // finds the "B" at 1 and the "b" at 3.
    EXPECT_EQ(re.execute("ABCb").size(), 2u);
}

TEST(regexp, find_starts_at_offset) {
    regexp re("<p>");
    regexp_match m;
    ASSERT_TRUE(re.find("<p><p>", 1, m));
    EXPECT_EQ(m.offset, 3u);
    EXPECT_FALSE(re.find("<p><p>", 4, m));
    // A start past the end of the text is allowed and simply finds nothing.
    EXPECT_FALSE(re.find("<p>", 99, m));
}

// One row of the line end table: any_line_end says whether CR LF and a lone CR count as line ends
// too, and offsets lists where each match must begin.
struct line_end_case {
    const char* name;
    const char* pattern;
    bool any_line_end;
    std::string text;
    std::vector<std::size_t> offsets;
};

std::ostream& operator<<(std::ostream& out, const line_end_case& c) { return out << c.name; }

class regexp_line_ends : public ::testing::TestWithParam<line_end_case> {};

TEST_P(regexp_line_ends, anchors_take_cr_lf_as_one_line_end_when_asked) {
    const line_end_case& c = GetParam();
    regexp re(c.pattern, true, false, true);
    // The switch is set after construction, so the expression must take it into account for the
    // scan that follows.
    re.set_any_line_end(c.any_line_end);
    std::vector<std::size_t> offsets;
    re.scan(c.text, [&offsets](std::size_t offset, std::size_t) {
        offsets.push_back(offset);
        return true;
    });
    EXPECT_EQ(offsets, c.offsets);
}

// With the switch on, CR LF is one unit. In "a\r\nb\r\n" the "$" holds at 1 and 4, before each
// pair, and at 6, the end of the text. The empty pattern over "a\r\nb" skips 2, the place between
// CR and LF, which it does visit with the switch off.
INSTANTIATE_TEST_SUITE_P(
    table, regexp_line_ends,
    ::testing::Values(line_end_case{"dollar_misses_cr_lf_by_default", "foo$", false, "x foo\r\nbar", {}},
                      line_end_case{"dollar_before_cr_lf", "foo$", true, "x foo\r\nbar", {2}},
                      line_end_case{"dollar_before_a_lone_cr", "foo$", true, "foo\rbar", {0}},
                      line_end_case{"caret_after_cr_lf", "^bar", true, "x\r\nbar", {3}},
                      line_end_case{"empty_line_ends_once_per_cr_lf", "$", true, "a\r\nb\r\n", {1, 4, 6}},
                      line_end_case{"empty_pattern_never_between_cr_and_lf", "", true, "a\r\nb", {0, 1, 3, 4}},
                      line_end_case{"empty_pattern_everywhere_by_default", "", false, "a\r\nb", {0, 1, 2, 3, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(regexp, scan_stops_when_told_and_keeps_nothing) {
    regexp re("o", true);
    std::vector<std::pair<std::size_t, std::size_t>> seen;
    re.scan("foo boo", [&seen](std::size_t offset, std::size_t length) {
        seen.emplace_back(offset, length);
        // The callback's result says whether to go on. The third match is stored before false is
        // returned, so three are seen and the fourth "o", at 6, is never reported.
        return seen.size() < 3;
    });
    EXPECT_EQ(seen, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 1}, {2, 1}, {5, 1}}));
    seen.clear();
    regexp first("o");
    first.scan("foo", [&seen](std::size_t offset, std::size_t length) {
        seen.emplace_back(offset, length);
        return true;
    });
    EXPECT_EQ(seen.size(), 1u) << "without global only the first match";
}

TEST(regexp, scan_groups_gives_each_group_place_and_unmatched_ones_as_such) {
    regexp re("<(b)>|</(i)>", true, true);
    std::vector<std::vector<std::pair<std::size_t, std::size_t>>> seen;
    re.scan_groups("x<B></i>", [&seen](const std::vector<regexp_span>& groups) {
        auto& places = seen.emplace_back();
        // The spans begin with the whole match, followed by the groups. The value 99 lies outside
        // this text and marks a group that took no part, so its offset and length are not read.
        for (const regexp_span& g : groups)
            places.emplace_back(g.matched ? g.offset : 99, g.matched ? g.length : 99);
        return true;
    });
    using places = std::vector<std::pair<std::size_t, std::size_t>>;
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (places{{1, 3}, {2, 1}, {99, 99}}));
    EXPECT_EQ(seen[1], (places{{4, 4}, {99, 99}, {6, 1}}));
}

// The processor time this thread spent scanning `text` for empty matches, the least of three
// runs; other work on the machine does not count in it.
double thread_seconds_scanning(const std::string& text, std::size_t& matches) {
    double least = 0;
    for (int run = 0; run < 3; ++run) {
        // The count starts again in each run, so the caller gets the matches of one run and not
        // the sum of three.
        matches = 0;
        timespec before{}, after{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
        // The callback must return true for the scan to go on; the comparison does so while also
        // counting. The expression is built inside the timed span, so its compilation counts as
        // well.
        regexp("x*", true).scan(text, [&matches](std::size_t, std::size_t) { return ++matches > 0; });
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
        const double seconds = static_cast<double>(after.tv_sec - before.tv_sec) +
                               static_cast<double>(after.tv_nsec - before.tv_nsec) / 1e9;
        if (run == 0 || seconds < least) least = seconds;
    }
    return least;
}

TEST(regexp, empty_matches_over_a_large_text_take_linear_time) {
    // Each empty match is followed by a search that may not be empty at the same place; were it
    // anchored, the JIT would not run it and the interpreter would re-check the rest of the text,
    // so ten times the text would cost a hundred times the time. Linear, it costs about ten.
    const std::string small(40'000, 'a'), large(400'000, 'a');
    std::size_t small_matches = 0, large_matches = 0;
    const double small_seconds = thread_seconds_scanning(small, small_matches);
    const double large_seconds = thread_seconds_scanning(large, large_matches);
    // One empty match stands before each byte and one at the end of the text.
    EXPECT_EQ(small_matches, small.size() + 1);
    EXPECT_EQ(large_matches, large.size() + 1);
    // The factor 35 lies between the ten of linear and the hundred of quadratic growth, leaving
    // room for noise. The floor of 1e-4 seconds keeps a tiny first measurement from making the
    // limit too strict: the limit is never below 3.5 ms.
    EXPECT_LT(large_seconds, 35 * std::max(small_seconds, 1e-4))
        << "ten times the text took " << large_seconds / small_seconds << " times the processor time";
}

TEST(regexp, an_expression_the_engine_gives_up_on_is_a_stop_not_the_end_of_the_matches) {
    // "." takes no line feed, so nothing after the run of "a" can end the nested repeat.
    const std::string text = "ab\n" + std::string(100'000, 'a') + "\nab";
    for (const char* pattern : {"(.*a){25}b|ab", "(a|aa)+$|ab"}) {
        SCOPED_TRACE(pattern);
        regexp re(pattern, true);
        std::vector<std::size_t> found;
        const bool whole = re.scan(text, [&found](std::size_t offset, std::size_t) {
            found.push_back(offset);
            return true;
        });
        // Only the second pattern may run to its end; the first has to stop, and if it did not,
        // the expectations below would fail.
        if (std::string_view(pattern).starts_with("(a|aa)") && whole) {
            // With the larger stack this one runs through: every match is there.
            EXPECT_FALSE(re.last_stop().stopped);
            continue;
        }
        EXPECT_FALSE(whole);
        EXPECT_TRUE(re.last_stop().stopped);
        EXPECT_EQ(re.last_stop().offset, 3u) << "the line where the engine gave up";
        EXPECT_FALSE(re.last_stop().reason.empty());
        // The "ab" at 0 is kept, while the one on the last line is not reached.
        EXPECT_EQ(found, (std::vector<std::size_t>{0}));
        // Every other way of running it says the same, and replacing changes nothing.
        EXPECT_EQ(re.execute(text).size(), 1u);
        EXPECT_TRUE(re.last_stop().stopped);
        // Replacement is all or nothing: the "ab" at 0 was found before the stop, yet it is not
        // replaced either.
        EXPECT_EQ(re.replace(text, "X"), text);
        EXPECT_TRUE(re.last_stop().stopped);
        regexp_match match;
        // Starting at 1 skips the "ab" at 0, so the search has to run into the long line.
        EXPECT_FALSE(re.find(text, 1, match));
        EXPECT_TRUE(re.last_stop().stopped);
    }
}

TEST(regexp, an_ordinary_search_of_a_long_line_stays_within_the_limits) {
    // A lazy repeat across a whole 10 MB line, one that fails there, and a group repeated a
    // hundred thousand times.
    const std::string line = "<td>" + std::string(10'000'000, 'x') + "</td>";
    for (const char* pattern : {"<td>.*?</td>", "<td>[xy]*</td>", "<td>[^<]*</tx>", "<td>(?:x{1,100})+</td>"}) {
        SCOPED_TRACE(pattern);
        regexp re(pattern, true);
        // The matches themselves do not matter here, and the third pattern has none; only a stop
        // would be a failure.
        re.execute(line);
        EXPECT_FALSE(re.last_stop().stopped) << re.last_stop().reason;
    }
}

TEST(regexp, a_pattern_that_could_match_part_of_a_character_is_refused) {
    // "\C" takes one byte, which may be the first half of "é": a replacement of it would leave a
    // page no encoding can write.
    const std::string text = "caf\xC3\xA9 \xC3\xA9t\xC3\xA9";
    // The rows place "\C" alone, after a lone lead byte, after a letter, in a lookbehind and in a
    // second alternative. The last two name surrogates, which UTF-8 cannot encode.
    for (const char* pattern : {"\\C", "\xC3\\C", "a\\C", "(?<=\\C)t", "x|\\C+", "\\x{D800}", "[\\x{DFFF}]"}) {
        SCOPED_TRACE(pattern);
        regexp re(pattern, true);
        EXPECT_FALSE(re.valid());
        EXPECT_FALSE(re.error().empty());
        EXPECT_TRUE(re.execute(text).empty());
        EXPECT_EQ(re.replace(text, "x"), text);
    }
}

// A long line that a pattern backtracks over at every start position, each attempt within the
// engine's limits: about a tenth of a millisecond per byte, so minutes for the whole line.
std::string line_of_words(std::size_t bytes) {
    // Whole phrases of 28 bytes are added, so the result can be up to 27 bytes longer than asked.
    std::string line;
    while (line.size() < bytes) line += "lorem ipsum dolor sit amet, ";
    return line;
}
// A run of words can be divided among the repeats in very many ways, and all are tried when no "@"
// follows. The comma in each phrase ends the run, which bounds a single attempt.
const char* const backtracking_pattern = "(\\w+\\s?)+@";

// The scan of `text` with the backtracking pattern, answering to `watch`; the matches' offsets.
std::vector<std::size_t> backtracking_scan(const std::string& text, regexp_watch& watch, regexp_stop& stop) {
    regexp re(backtracking_pattern, true);
    // The expression is given a pointer to the caller's watch, which therefore has to live until
    // the scan is over.
    re.set_watch(&watch);
    std::vector<std::size_t> found;
    re.scan(text, [&found](std::size_t offset, std::size_t) {
        found.push_back(offset);
        return true;
    });
    // The stop is copied out because the expression ends with this function.
    stop = re.last_stop();
    return found;
}

TEST(regexp, a_search_past_its_budget_stops_where_it_stood_with_every_match_before) {
    const std::string text = "a@ b@\n" + line_of_words(2'000'000) + "x@\n";
    regexp_watch watch(std::chrono::milliseconds(300));
    regexp_stop stop;
    const std::vector<std::size_t> found = backtracking_scan(text, watch, stop);
    EXPECT_TRUE(stop.stopped);
    EXPECT_FALSE(stop.cancelled);
    EXPECT_NE(stop.reason.find("budget"), std::string::npos) << stop.reason;
    EXPECT_GE(stop.offset, 6u) << "on the long line";
    // The last three bytes are "x@\n", so the stop must come before the final match could be
    // found.
    EXPECT_LT(stop.offset, text.size() - 3);
    EXPECT_EQ(found, (std::vector<std::size_t>{0, 3}));
    // The watch's count agrees with the reported place: bytes before the stop are counted once,
    // and none beyond it.
    EXPECT_EQ(watch.bytes_read(), stop.offset);
}

TEST(regexp, a_cancelled_search_ends_at_its_next_look) {
    const std::string text = "a@\n" + line_of_words(2'000'000) + "x@\n";
    regexp_stop stop;
    const std::vector<std::size_t> found =
        testing::cancelled_after(4, [&](regexp_watch& watch) { return backtracking_scan(text, watch, stop); });
    EXPECT_EQ(found, (std::vector<std::size_t>{0}));
    EXPECT_TRUE(stop.stopped);
    // This flag separates a cancelled search from one past its budget, which is stopped too but
    // has it false.
    EXPECT_TRUE(stop.cancelled);
    EXPECT_GE(stop.offset, 3u);
}

// One row of the table for giving up: the size of before is also the offset expected, since the
// hopeless line starts right after it.
struct give_up_case {
    std::string name;
    std::string before;   // the lines before the one the engine gives up on
    std::size_t search_from;  // where a search for the first match begins, after every match
};

class regexp_gives_up : public ::testing::TestWithParam<give_up_case> {};

TEST_P(regexp_gives_up, at_the_start_of_the_line_it_gave_up_on) {
    // "." takes no line end, so nothing after the run of "a" can end the nested repeat.
    const give_up_case& c = GetParam();
    const std::string text = c.before + std::string(100'000, 'a') + "\r\nab";
    regexp re("(.*a){25}b|ab", true, false, true);
    re.set_any_line_end(true);
    regexp_match match;
    // The search starts in the middle of the text, yet the reported offset has to count from its
    // beginning, as it does for the full scan below.
    re.find(text, c.search_from, match);
    EXPECT_TRUE(re.last_stop().stopped);
    EXPECT_EQ(re.last_stop().offset, c.before.size());
    re.scan(text, [](std::size_t, std::size_t) { return true; });
    EXPECT_EQ(re.last_stop().offset, c.before.size());
}

std::string lines_of(const char* line, int count) {
    std::string lines;
    for (int n = 0; n < count; ++n) lines += line;
    return lines;
}

// In the row with matches each line has 7 bytes, so 5000 * 7 - 3 = 34997 is the "b" of the last
// "ab". From there no match is left before the long line. The rows ended by CR or LF alone show
// that each kind of line end is recognised when the start of the line is looked up.
INSTANTIATE_TEST_SUITE_P(
    table, regexp_gives_up,
    ::testing::Values(give_up_case{"first_line", "", 0}, give_up_case{"after_one_line", "xyz\r\n", 0},
                      give_up_case{"after_many_lines_without_matches", lines_of("xyz\r\n", 5000), 0},
                      give_up_case{"after_many_lines_with_matches", lines_of("ab ab\r\n", 5000), 5000 * 7 - 3},
                      give_up_case{"after_lines_ended_by_cr_alone", lines_of("xyz\r", 300), 7},
                      give_up_case{"after_lines_ended_by_lf_alone", lines_of("\xC3\xA9\n", 300), 3}),
    testing::case_name{});

TEST(regexp, jit_serves_this_machine) {
    // Without the JIT a global match over a large page is far slower; the benchmarks rely on it.
    EXPECT_TRUE(regexp::jit_available());
}

}  // namespace
}  // namespace dravik
