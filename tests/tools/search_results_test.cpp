#include "tools/search_results.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "listed_matches.h"
#include "support/named_case.h"

namespace dravik {
namespace {

struct line_case {
    std::string name;
    std::string text;
    std::size_t position;
    std::string line;
};

class match_lines_test : public ::testing::TestWithParam<line_case> {};

// The line a listing shows for a match at `position`: what the listing keeps of the line answered.
std::string listed_line(std::string_view text, std::size_t position) {
    match_lines lines(text);
    search_results results;
    results.add(1, "a.html", {position, ""}, lines.line_at(position), lines.line_number());
    return std::string(results.documents[0].text_of(results.documents[0].lines[0]));
}

TEST_P(match_lines_test, takes_the_line_between_the_carriage_returns_around_the_position) {
    const line_case& c = GetParam();
    EXPECT_EQ(listed_line(c.text, c.position), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    table, match_lines_test,
    ::testing::Values(line_case{"first_line_from_the_start", "foo bar\r\nxfoo foo", 0, "foo bar"},
                      line_case{"second_line", "foo bar\r\nxfoo foo", 10, "xfoo foo"},
                      line_case{"last_line_to_the_end", "foo bar\r\nxfoo foo", 14, "xfoo foo"},
                      line_case{"on_the_cr_the_line_before", "ab\r\ncd", 2, "ab"},
                      line_case{"on_the_lf_the_line_after", "ab\r\ncd", 3, "cd"},
                      line_case{"lone_line_feeds_removed", "a\nb\r\nc", 0, "ab"},
                      line_case{"empty_line", "ab\r\n\r\ncd", 4, ""},
                      line_case{"at_the_very_end", "ab\r\ncd", 6, "cd"},
                      line_case{"empty_text", "", 0, ""}),
    testing::case_name{});

TEST(match_lines, matches_in_one_line_share_it_and_a_later_line_is_its_own) {
    const std::string text = "one two\r\nthree";
    match_lines lines(text);
    const std::string_view first = lines.line_at(0);
    const std::string_view same = lines.line_at(4);
    const std::string_view at_cr = lines.line_at(7);
    const std::string_view next = lines.line_at(9);
    EXPECT_EQ(first, "one two");
    EXPECT_EQ(same.data(), first.data());
    EXPECT_EQ(at_cr.data(), first.data());
    EXPECT_EQ(at_cr.size(), first.size());
    EXPECT_EQ(next, "\nthree") << "the line feed after the CR is the listing's to leave out";
}

TEST(match_lines, numbers_the_lines_counted_from_one_as_the_positions_go_forward) {
    const std::string text = "a\r\nb x x\r\n\r\nc x";
    match_lines lines(text);
    const struct {
        std::size_t position;
        std::size_t number;
    } cases[] = {{0, 1}, {3, 2}, {7, 2}, {12, 4}, {14, 4}, {3, 2}};  // the last goes back: counted afresh
    for (const auto& c : cases) {
        lines.line_at(c.position);
        EXPECT_EQ(lines.line_number(), c.number) << c.position;
    }
}

TEST(search_results, names_nodes_by_document_number_and_the_rows_first_match) {
    result_document document{1, "a.html", {}, {{3, "x"}, {14, "foo"}, {18, "FOO"}}, "xfoo foo"};
    const result_line line{1, 2, 0, 8, 2};
    EXPECT_EQ(document_node_key(1), "par_1");
    EXPECT_EQ(line_node_key(document, line), "chl_1_14");
    EXPECT_EQ(line_node_tag(document, line), "14|foo");
    document.matches = {{3, ""}};
    EXPECT_EQ(line_node_tag(document, {0, 1, 0, 0, 1}), "3|");
}

TEST(search_results, joins_the_matches_of_a_line_and_groups_lines_under_their_document) {
    search_results results;
    const auto add = [&results](std::int32_t document, std::size_t at, std::size_t line_number) {
        results.add(document, document == 1 ? "a.html" : "c.html", {at, "x"}, "x", line_number);
    };
    for (const auto& [at, line_number] : {std::pair{0, 1}, {2, 1}, {5, 2}, {9, 3}, {11, 3}, {14, 4}})
        add(1, static_cast<std::size_t>(at), static_cast<std::size_t>(line_number));
    add(3, 2, 2);  // line 2 again, of another document: a row of its own
    ASSERT_EQ(results.documents.size(), 2u);
    const result_document& first = results.documents[0];
    ASSERT_EQ(first.lines.size(), 4u);
    EXPECT_EQ(testing::matches_of(first, first.lines[0]), (std::vector<listed_match>{{0, "x"}, {2, "x"}}));
    EXPECT_EQ(testing::matches_of(first, first.lines[2]), (std::vector<listed_match>{{9, "x"}, {11, "x"}}));
    EXPECT_EQ(results.documents[1].document, 3);
    EXPECT_EQ(results.documents[1].filename, "c.html");
    EXPECT_EQ(results.documents[1].lines.size(), 1u);
    EXPECT_EQ(results.line_count, 5u);
    EXPECT_EQ(results.match_count, 7u);

    results.remove_lines(0, 1, 2);  // lines 2 and 3: three matches
    ASSERT_EQ(first.lines.size(), 2u);
    EXPECT_EQ(testing::matches_of(first, first.lines[0]), (std::vector<listed_match>{{0, "x"}, {2, "x"}}));
    EXPECT_EQ(testing::matches_of(first, first.lines[1]), (std::vector<listed_match>{{14, "x"}}))
        << "a later row still finds its matches";
    EXPECT_EQ(results.line_count, 3u);
    EXPECT_EQ(results.match_count, 4u);
    results.remove_lines(0, 0, 1);
    EXPECT_EQ(first.first_match(first.lines.front()).position, 14u);
    EXPECT_EQ(first.matches.size(), 1u);
}

TEST(search_results, scattered_runs_of_rows_go_in_one_walk_and_the_rest_keep_their_matches) {
    search_results results;
    // Document 1: one row per line 1..6, line 3 holding two matches; document 2: lines 1..2. Each
    // match's text names its place, so a match that lost or swapped its text shows.
    const auto add = [&results](std::int32_t document, std::size_t at, std::size_t line) {
        results.add(document, "a.html", {at, std::to_string(at)}, "line " + std::to_string(line), line);
    };
    for (std::size_t line = 1; line <= 6; ++line) {
        add(1, line * 10, line);
        if (line == 3) add(1, line * 10 + 2, line);
    }
    for (std::size_t line = 1; line <= 2; ++line) add(2, line * 10, line);
    std::vector<listed_rows> gone;
    for (const listing_row row : {listing_row{0, 1}, {0, 3}, {0, 5}, {1, 1}}) add_listed_row(gone, row);
    EXPECT_EQ(gone, (std::vector<listed_rows>{{0, 1, 1}, {0, 3, 1}, {0, 5, 1}, {1, 1, 1}}));

    results.remove_rows(gone);
    const auto kept = [](const result_document& document) {
        std::vector<std::pair<std::size_t, std::size_t>> rows;  // line number, match
        for (const result_line& line : document.lines)
            for (const listed_match& match : document.matches_of(line)) {
                EXPECT_EQ(match.matched, std::to_string(match.position));
                EXPECT_EQ(document.text_of(line), "line " + std::to_string(line.line_number));
                rows.emplace_back(line.line_number, match.position);
            }
        return rows;
    };
    using kept_rows = std::vector<std::pair<std::size_t, std::size_t>>;
    EXPECT_EQ(kept(results.documents[0]), (kept_rows{{1, 10}, {3, 30}, {3, 32}, {5, 50}}))
        << "the rows before the first gap stay where they were, the later ones slide down";
    EXPECT_EQ(results.documents[0].matches.size(), 4u) << "the matches of dropped rows are dropped with them";
    EXPECT_EQ(kept(results.documents[1]), (kept_rows{{1, 10}}));
    EXPECT_EQ(results.line_count, 4u);
    EXPECT_EQ(results.match_count, 5u);
}

TEST(search_results, a_run_past_the_last_row_drops_up_to_it_and_counts_only_what_it_dropped) {
    search_results results;
    for (std::size_t line = 1; line <= 4; ++line) {
        results.add(1, "a.html", {line * 10, "x"}, "x", line);
        if (line == 4) results.add(1, "a.html", {line * 10 + 2, "x"}, "x", line);
    }
    results.add(2, "b.html", {0, "y"}, "y", 1);
    const listed_rows runs[] = {{0, 0, 1}, {0, 2, 9}, {1, 5, 2}};  // the last names no row of b.html
    results.remove_rows(runs);
    ASSERT_EQ(results.documents[0].lines.size(), 1u);
    EXPECT_EQ(results.documents[0].lines[0].line_number, 2u);
    EXPECT_EQ(testing::matches_of(results.documents[0], results.documents[0].lines[0]),
              (std::vector<listed_match>{{20, "x"}}));
    EXPECT_EQ(results.documents[1].lines.size(), 1u);
    EXPECT_EQ(results.line_count, 2u);
    EXPECT_EQ(results.match_count, 2u);
}

// A row's text is the listing's own: the text it was read from may change or go away, and the
// rows kept after others are dropped still read theirs, the last dropped with its text.
TEST(search_results, a_rows_text_outlives_the_text_it_was_read_from_and_the_rows_dropped_before_it) {
    search_results results;
    {
        std::string page = "alpha\nbeta\r\ngamma\r\ndelta";
        match_lines lines(page);
        for (const std::size_t at : {0u, 2u, 13u, 20u}) {
            const std::string_view line = lines.line_at(at);
            results.add(1, "a.html", {at, page.substr(at, 1)}, line, lines.line_number());
        }
        page.assign(page.size(), 'x');  // an edit over every byte, then the text is freed
    }
    const result_document& listed = results.documents[0];
    const auto texts = [&listed] {
        std::vector<std::string> seen;
        for (const result_line& line : listed.lines) seen.emplace_back(listed.text_of(line));
        return seen;
    };
    EXPECT_EQ(texts(), (std::vector<std::string>{"alphabeta", "gamma", "delta"})) << "line feeds left out";
    results.remove_lines(0, 0, 2);
    EXPECT_EQ(texts(), (std::vector<std::string>{"delta"}));
    const search_results copied = results;
    results = {};
    EXPECT_EQ(copied.documents[0].text_of(copied.documents[0].lines[0]), "delta") << "a copy reads its own";
    search_results emptied = copied;
    emptied.remove_lines(0, 0, 1);
    EXPECT_TRUE(emptied.documents[0].lines.empty());
    EXPECT_TRUE(emptied.documents[0].line_texts.empty()) << "no row left: no text kept for one";
}

}  // namespace
}  // namespace dravik
