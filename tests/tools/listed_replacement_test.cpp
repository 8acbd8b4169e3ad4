#include "tools/listed_replacement.h"

#include <gtest/gtest.h>

#include "editor/undo_commands.h"
#include "find_fixture.h"

namespace dravik {
namespace {

// The searches' results, and Replace and Replace All on them, as the results window runs them.
struct listed_replacement_test : testing::find_fixture {
    search_results results;

    void list(const std::string& query, query_options options = {}) { results = find(query, "All", true, options); }
    // The listed row whose first match stands at `position` of the document numbered `document`.
    listing_row row_at(std::int32_t document, std::size_t position) const {
        for (std::size_t d = 0; d < results.documents.size(); ++d)
            for (std::size_t l = 0; l < results.documents[d].lines.size(); ++l)
                if (results.documents[d].document == document &&
                    results.documents[d].first_match(results.documents[d].lines[l]).position == position)
                    return {d, l};
        ADD_FAILURE() << "no row at " << position << " of document " << document;
        return {};
    }
    std::vector<std::size_t> positions_in_row(std::size_t document, std::size_t line) const {
        std::vector<std::size_t> positions;
        const result_document& listed = results.documents.at(document);
        for (const listed_match& match : listed.matches_of(listed.lines.at(line)))
            positions.push_back(match.position);
        return positions;
    }
    // A third document, c.html, is listed with the others, and then b.html closes.
    void list_three_and_close_the_second() {
        add_saved("c.html", "say foo");
        list("foo");
        show(2);
        documents->close_current_document(true);
    }
    // Replace on the row as the window does: the row goes once it is replaced or its document is gone.
    line_replacement replace(std::int32_t document, std::size_t position, const std::string& replacement) {
        const listing_row row = row_at(document, position);
        const line_replacement outcome = replace_listed_line(*documents, ui, results, row.document, row.line, replacement);
        if (outcome != line_replacement::declined) results.remove_lines(row.document, row.line, 1);
        return outcome;
    }
};

TEST_F(listed_replacement_test, a_row_replaces_every_match_of_its_line_and_later_rows_follow) {
    show(1);
    list("foo");
    EXPECT_EQ(replace(1, 0, "q"), line_replacement::replaced);
    EXPECT_EQ(shown.text(), "q bar\r\nxfoo foo");
    ASSERT_EQ(results.documents[0].lines.size(), 1u);
    EXPECT_EQ(positions_in_row(0, 0), (std::vector<std::size_t>{8, 12})) << "line 2's matches moved with the text";
    EXPECT_EQ(replace(1, 8, "ba"), line_replacement::replaced);
    EXPECT_EQ(shown.text(), "q bar\r\nxba ba") << "both matches of line 2";
    EXPECT_TRUE(ui.asked().empty()) << "no question for matches the search still fits";
    EXPECT_EQ(documents->shown_document()->UNDOSTACK.size(), 2u) << "one step per row";
    undo_last_actions(*documents, 1);
    EXPECT_EQ(shown.text(), "q bar\r\nxfoo foo");
}

TEST_F(listed_replacement_test, text_typed_before_a_match_since_the_search_asks_first) {
    show(1);
    list("foo");
    shown.set_selection({9, 0});
    shown.replace_selection("yy");  // "foo bar\r\nyyxfoo foo"
    ui.answer_message(message_answer::no).answer_message(message_answer::no);
    EXPECT_EQ(replace(1, 10, "ba"), line_replacement::declined);
    ASSERT_EQ(ui.asked().size(), 2u) << "once for each match of the row";
    EXPECT_EQ(ui.asked()[0].text, "Line propably has changed  ! Are you sure you want to continue and replace ?");
    EXPECT_EQ(ui.asked()[0].buttons, message_buttons::yes_no_default_no);
    EXPECT_EQ(ui.asked()[0].icon, message_icon::none);
    EXPECT_EQ(shown.text(), "foo bar\r\nyyxfoo foo");
    EXPECT_EQ(results.line_count, 3u);

    ui.answer_message(message_answer::yes).answer_message(message_answer::no);
    EXPECT_EQ(replace(1, 10, "ba"), line_replacement::replaced);
    EXPECT_EQ(shown.text(), "foo bar\r\nybaoo foo")
        << "Yes replaces as many bytes at the listed place, No at the row's second match skips it";
}

TEST_F(listed_replacement_test, replace_all_over_a_document_asks_nothing_and_undoes_in_one_step) {
    show(1);
    results = find("foo", "All", false);
    const std::vector<listed_rows> gone = replace_all_listed(*documents, ui, results, "X");
    EXPECT_EQ(shown.text(), "X bar\r\nxX X");
    EXPECT_TRUE(ui.asked().empty());
    EXPECT_EQ(gone, (std::vector<listed_rows>{{0, 0, 2}})) << "every replaced row should go";
    ASSERT_EQ(documents->shown_document()->UNDOSTACK.size(), 1u);
    undo_last_actions(*documents, 1);
    EXPECT_EQ(shown.text(), "foo bar\r\nxfoo foo");
}

TEST_F(listed_replacement_test, replace_all_over_every_document_and_no_skips_one_line) {
    show(1);
    shown.set_selection({0, 0});
    list("foo");
    shown.replace_selection("#");  // every listed match of document 1 now stands one byte off
    ui.answer_message(message_answer::yes).answer_message(message_answer::no).answer_message(message_answer::yes);
    const std::vector<listed_rows> gone = replace_all_listed(*documents, ui, results, "X");
    EXPECT_EQ(ui.asked().size(), 3u);
    EXPECT_EQ(shown.text(), "Xo bar\r\nxfooXo") << "Yes replaced three bytes at each listed place, No none";
    EXPECT_EQ(gone, (std::vector<listed_rows>{{0, 0, 2}, {1, 0, 1}})) << "a row replaced in only in part goes too";
    EXPECT_EQ(record(2).rtfText.text, "X");
    EXPECT_EQ(record(2).UNDOSTACK.size(), 1u);
    EXPECT_EQ(documents->shown_document()->UNDOSTACK.size(), 1u) << "one step per document";
}

TEST_F(listed_replacement_test, a_cancelled_replace_all_leaves_every_document_and_the_list_as_they_were) {
    show(1);
    std::string page;
    for (std::size_t line = 0; line < 3 * replacement_progress_rows; ++line) page += "foo\r\n";
    shown.set_text(page);
    list("foo");
    const search_results listed = results;
    const std::size_t rows = 3 * replacement_progress_rows + 1;  // and b.html's
    using heard_calls = std::vector<std::pair<std::size_t, std::size_t>>;
    const heard_calls every_call = {{replacement_progress_rows, rows},
                                    {2 * replacement_progress_rows, rows},
                                    {3 * replacement_progress_rows, rows},
                                    {rows, rows}};
    // Cancel while the rows are read, and at the last word before the text changes.
    for (const std::size_t cancel_at : {std::size_t{2}, every_call.size()}) {
        heard_calls heard;
        const auto cancel = [&heard, cancel_at](std::size_t read, std::size_t all) {
            heard.emplace_back(read, all);
            return heard.size() < cancel_at;
        };
        EXPECT_TRUE(replace_all_listed(*documents, ui, results, "X", cancel).empty());
        EXPECT_EQ(heard, heard_calls(every_call.begin(), every_call.begin() + static_cast<std::ptrdiff_t>(cancel_at)));
        EXPECT_EQ(shown.text(), page) << cancel_at;
        EXPECT_EQ(record(2).rtfText.text, "FOO");
        EXPECT_TRUE(documents->shown_document()->UNDOSTACK.empty());
        EXPECT_TRUE(record(2).UNDOSTACK.empty());
        EXPECT_EQ(results.documents, listed.documents) << "the rows still stand where the text still has them";
    }

    EXPECT_EQ(replace_all_listed(*documents, ui, results, "X", [](std::size_t, std::size_t) { return true; }),
              (std::vector<listed_rows>{{0, 0, 3 * replacement_progress_rows}, {1, 0, 1}}));
    EXPECT_EQ(shown.text().find("foo"), std::string_view::npos);
    undo_last_actions(*documents, 1);
    EXPECT_EQ(shown.text(), page) << "one undo step takes the whole page back";
}

// The window keeps the memory its Replace All plans in from one run to the next: what a
// cancelled or finished run left there must not be replaced by the next.
TEST_F(listed_replacement_test, replace_all_runs_sharing_their_planning_memory_each_replace_only_their_own_list) {
    show(1);
    list("foo");
    std::vector<text_range> planned;
    EXPECT_TRUE(replace_all_listed(*documents, ui, results, "X", [](std::size_t, std::size_t) { return false; }, planned)
                    .empty());
    EXPECT_EQ(shown.text(), "foo bar\r\nxfoo foo") << "cancelled";
    EXPECT_EQ(replace_all_listed(*documents, ui, results, "X", {}, planned),
              (std::vector<listed_rows>{{0, 0, 2}, {1, 0, 1}}));
    EXPECT_EQ(shown.text(), "X bar\r\nxX X");
    EXPECT_EQ(record(2).rtfText.text, "X");
    list("bar");
    EXPECT_EQ(replace_all_listed(*documents, ui, results, "yy", {}, planned), (std::vector<listed_rows>{{0, 0, 1}}));
    EXPECT_EQ(shown.text(), "X yy\r\nxX X") << "only the one listed match, at its own place";
    EXPECT_EQ(record(2).rtfText.text, "X");
    EXPECT_EQ(documents->shown_document()->UNDOSTACK.size(), 2u) << "one step per run";
}

// A twelve-line page whose lines 8 to 12 the search cannot get through: line 8 is a long run of
// "a" on which the nested repeat gives up.
std::string twelve_lines_with_a_wall_at_eight() {
    std::string text;
    for (int line = 1; line <= 12; ++line) {
        text += line == 8 ? std::string(100'000, 'a') : "<b>foo</b>";
        if (line < 12) text += "\r\n";
    }
    return text;
}

TEST_F(listed_replacement_test, replace_all_refuses_a_list_the_search_did_not_finish_and_says_where) {
    show(1);
    const std::string page = twelve_lines_with_a_wall_at_eight();
    shown.set_text(page);
    ui.answer_message(message_answer::ok);
    list("(.*a){25}x|foo", {false, false, true});
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_NE(ui.asked()[0].text.find("too complex for this text (stopped at line 8"), std::string::npos)
        << ui.asked()[0].text;
    EXPECT_EQ(results.line_count, 7u) << "the lines before the stop are listed";
    ASSERT_TRUE(results.partial());

    ui.answer_message(message_answer::ok);
    const std::vector<listed_rows> gone = replace_all_listed(*documents, ui, results, "X");
    EXPECT_TRUE(gone.empty());
    ASSERT_EQ(ui.asked().size(), 2u);
    EXPECT_NE(ui.asked()[1].text.find("stopped at line 8"), std::string::npos) << ui.asked()[1].text;
    EXPECT_NE(ui.asked()[1].text.find("Nothing was replaced"), std::string::npos);
    EXPECT_EQ(shown.text(), page) << "no line replaced, silently or otherwise";
    EXPECT_TRUE(documents->shown_document()->UNDOSTACK.empty());
    EXPECT_EQ(record(2).rtfText.text, "FOO");
}

TEST_F(listed_replacement_test, replace_all_refuses_a_list_cut_at_the_match_limit) {
    show(1);
    shown.set_text(std::string(listed_match_limit + 1, 'x'));
    ui.answer_message(message_answer::ok);
    list("x");
    ASSERT_EQ(results.stop.why, search_stop::kind::too_many);
    ui.answer_message(message_answer::ok);
    EXPECT_TRUE(replace_all_listed(*documents, ui, results, "y").empty());
    EXPECT_EQ(shown.text().find('y'), std::string_view::npos);
}

TEST_F(listed_replacement_test, replace_in_a_document_not_shown_changes_only_that_document) {
    show(1);
    list("foo");
    EXPECT_EQ(replace(2, 0, "ba"), line_replacement::replaced);
    EXPECT_EQ(shown.text(), "foo bar\r\nxfoo foo");
    EXPECT_EQ(record(2).rtfText.text, "ba");
    EXPECT_TRUE(record(2).modified_without_save);
    show(2);
    EXPECT_EQ(shown.text(), "ba");
    undo_last_actions(*documents, 1);
    EXPECT_EQ(shown.text(), "FOO");
}

TEST_F(listed_replacement_test, a_whole_word_is_replaced_without_its_frame) {
    show(1);
    shown.set_text("a foo b");
    list("foo", {false, true, false});
    EXPECT_EQ(replace(1, 2, "bar"), line_replacement::replaced);
    EXPECT_EQ(shown.text(), "a bar b");
}

TEST_F(listed_replacement_test, a_line_of_a_closed_document_is_told_and_later_documents_are_still_reached) {
    list_three_and_close_the_second();
    ui.answer_message(message_answer::ok);
    EXPECT_EQ(replace(2, 0, "x"), line_replacement::document_closed);
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, closed_document_message);
    EXPECT_EQ(replace(3, 4, "bar"), line_replacement::replaced);
    EXPECT_EQ(text_of(2), "say bar") << "c.html moved to position 2 and still took its replacement";
}

TEST_F(listed_replacement_test, replace_all_answers_the_rows_of_closed_documents_and_keeps_declined_ones) {
    list_three_and_close_the_second();
    ui.answer_message(message_answer::ok);
    std::vector<listed_rows> gone = replace_all_listed(*documents, ui, results, "Z");
    EXPECT_EQ(gone, (std::vector<listed_rows>{{0, 0, 2}, {1, 0, 1}, {2, 0, 1}}));
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, closed_document_message);
    EXPECT_EQ(text_of(1), "Z bar\r\nxZ Z");
    EXPECT_EQ(text_of(2), "say Z");

    // Every match of a row declined: the line is as listed, and the row stays.
    show(1);
    shown.set_text("foo\r\nfoo");
    list("foo");
    shown.set_selection({5, 0});
    shown.replace_selection("#");
    ui.answer_message(message_answer::no);
    gone = replace_all_listed(*documents, ui, results, "Z");
    EXPECT_EQ(gone, (std::vector<listed_rows>{{0, 0, 1}}));
    EXPECT_EQ(shown.text(), "Z\r\n#foo");
    EXPECT_EQ(positions_in_row(0, 1), (std::vector<std::size_t>{3})) << "the kept row moved with the text before it";
}

}  // namespace
}  // namespace dravik
