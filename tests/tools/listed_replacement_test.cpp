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
    // The index of the listed line at `position` of the document numbered `document`.
    std::pair<std::size_t, std::size_t> line_at(std::int32_t document, std::size_t position) const {
        for (std::size_t d = 0; d < results.documents.size(); ++d)
            for (std::size_t l = 0; l < results.documents[d].lines.size(); ++l)
                if (results.documents[d].document == document && results.documents[d].lines[l].position == position)
                    return {d, l};
        ADD_FAILURE() << "no line at " << position << " of document " << document;
        return {0, 0};
    }
    // A third document, c.html, is listed with the others, and then b.html closes.
    void list_three_and_close_the_second() {
        add_saved("c.html", "say foo");
        list("foo");
        show(2);
        documents->close_current_document(true);
    }
    // Replace on the line as the window does: the line goes once it is replaced or its document is gone.
    line_replacement replace(std::int32_t document, std::size_t position, const std::string& replacement) {
        const auto [d, l] = line_at(document, position);
        const line_replacement outcome = replace_listed_line(*documents, ui, results, d, l, replacement);
        if (outcome != line_replacement::declined) results.remove_line(d, l);
        return outcome;
    }
};

TEST_F(listed_replacement_test, later_lines_follow_a_replacement_of_another_length) {
    show(1);
    list("foo");
    EXPECT_EQ(replace(1, 10, "ba"), line_replacement::replaced);
    EXPECT_EQ(shown.text(), "foo bar\r\nxba foo");
    EXPECT_EQ(replace(1, 13, "ba"), line_replacement::replaced) << "the line listed at 14 moved with the text";
    EXPECT_EQ(shown.text(), "foo bar\r\nxba ba");
    EXPECT_TRUE(ui.asked().empty()) << "no question for lines the search still fits";
    EXPECT_EQ(results.documents[0].lines.size(), 1u);
    EXPECT_EQ(results.documents[0].lines[0].position, 0u) << "an earlier line stays";
}

TEST_F(listed_replacement_test, text_typed_before_a_match_since_the_search_asks_first) {
    show(1);
    list("foo");
    shown.set_selection({9, 0});
    shown.replace_selection("yy");  // "foo bar\r\nyyxfoo foo"
    ui.answer_message(message_answer::no);
    EXPECT_EQ(replace(1, 10, "ba"), line_replacement::declined);
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, "Line propably has changed  ! Are you sure you want to continue and replace ?");
    EXPECT_EQ(ui.asked()[0].buttons, message_buttons::yes_no);
    EXPECT_EQ(ui.asked()[0].icon, message_icon::none);
    EXPECT_EQ(shown.text(), "foo bar\r\nyyxfoo foo");
    EXPECT_EQ(results.line_count, 4u);

    ui.answer_message(message_answer::yes);
    EXPECT_EQ(replace(1, 10, "ba"), line_replacement::replaced);
    EXPECT_EQ(shown.text(), "foo bar\r\nybaoo foo") << "Yes replaces as many bytes at the listed place";
}

TEST_F(listed_replacement_test, replace_all_over_a_document_asks_nothing_and_undoes_in_one_step) {
    show(1);
    results = find("foo", "All", false);
    const std::vector<std::size_t> closed = replace_all_listed(*documents, ui, results, "X");
    EXPECT_TRUE(closed.empty());
    EXPECT_EQ(shown.text(), "X bar\r\nxX X");
    EXPECT_TRUE(ui.asked().empty());
    EXPECT_EQ(results.line_count, 3u) << "Replace All takes no line off the list";
    ASSERT_EQ(documents->shown_document()->UNDOSTACK.size(), 1u);
    undo_last_actions(*documents, 1);
    EXPECT_EQ(shown.text(), "foo bar\r\nxfoo foo");
}

TEST_F(listed_replacement_test, replace_all_over_every_document_and_no_skips_one_line) {
    show(1);
    shown.set_selection({0, 0});
    list("foo");
    shown.replace_selection("#");  // every listed line of document 1 now stands one byte off
    ui.answer_message(message_answer::yes).answer_message(message_answer::no).answer_message(message_answer::yes);
    replace_all_listed(*documents, ui, results, "X");
    EXPECT_EQ(ui.asked().size(), 3u);
    EXPECT_EQ(shown.text(), "Xo bar\r\nxfooXo") << "Yes replaced three bytes at each listed place, No none";
    EXPECT_EQ(record(2).rtfText.text, "X");
    EXPECT_EQ(record(2).UNDOSTACK.size(), 1u);
    EXPECT_EQ(documents->shown_document()->UNDOSTACK.size(), 1u) << "one step per document";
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

TEST_F(listed_replacement_test, replace_all_answers_the_documents_that_closed) {
    list_three_and_close_the_second();
    ui.answer_message(message_answer::ok);
    const std::vector<std::size_t> closed = replace_all_listed(*documents, ui, results, "Z");
    EXPECT_EQ(closed, (std::vector<std::size_t>{1}));
    EXPECT_EQ(text_of(1), "Z bar\r\nxZ Z");
    EXPECT_EQ(text_of(2), "say Z");
}

}  // namespace
}  // namespace dravik
