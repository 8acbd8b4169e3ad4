/*
 * Drives the finder through a shared fixture with two open documents, the second one shown, and
 * checks the three ways a search can end: a listing of matching lines, a caret jump, or a message.
 * The find helper takes the query, direction, whether to cover all documents, the options for
 * case, whole word and regular expression, and whether to jump instead of listing. Listings
 * collect in the fixture, and messages collect in its scripted user interface, so a test can also
 * show that one of them did not happen. Answers are queued before the search that will ask for
 * them.
 */
#include "tools/document_finder.h"

#include <gtest/gtest.h>

#include "find_fixture.h"
#include "listed_matches.h"
#include "tools/listed_replacement.h"

namespace dravik {
namespace {

using testing::find_fixture;

// One listed row reduced to plain strings. The defaulted comparison lets whole vectors be
// compared, and the stream operator below makes a failed comparison readable.
struct line_seen {
    std::string key, tag, text;
    bool operator==(const line_seen&) const = default;
};
std::ostream& operator<<(std::ostream& out, const line_seen& l) { return out << l.key << " " << l.tag << " " << l.text; }

// Copies each row's key, tag and line text into strings of its own, so the rows no longer depend
// on the search results they came from.
std::vector<line_seen> lines_of(const result_document& document) {
    std::vector<line_seen> seen;
    for (const result_line& line : document.lines)
        seen.push_back({line_node_key(document, line), line_node_tag(document, line), std::string(document.text_of(line))});
    return seen;
}

TEST_F(find_fixture, lists_every_open_document_by_its_number_and_file_name) {
    const search_results results = find("foo");
    ASSERT_EQ(results.documents.size(), 2u);
    EXPECT_EQ(document_node_key(results.documents[0].document), "par_1");
    EXPECT_EQ(results.documents[0].filename, "Untitiled-1.html");
    // The number in key and tag is the offset of the line's first match in the document, not of
    // the line. "foo bar" and its line break take nine bytes, so the second line starts at 9 and
    // the "foo" inside "xfoo" is at 10. The tag carries the text as found, which is why document 2
    // has "0|FOO" for the query "foo".
    EXPECT_EQ(lines_of(results.documents[0]),
              (std::vector<line_seen>{{"chl_1_0", "0|foo", "foo bar"}, {"chl_1_10", "10|foo", "xfoo foo"}}))
        << "a line's second match is no row of its own";
    EXPECT_EQ(document_node_key(results.documents[1].document), "par_2");
    EXPECT_EQ(results.documents[1].filename, folder.path() + "b.html");
    EXPECT_EQ(lines_of(results.documents[1]), (std::vector<line_seen>{{"chl_2_0", "0|FOO", "FOO"}}));

    const search_results matching_case = find("foo", "All", true, {true, false, false});
    // Document 2 holds just "FOO", so with case matching it drops out of the results instead of
    // being listed without lines.
    ASSERT_EQ(matching_case.documents.size(), 1u);
    EXPECT_EQ(matching_case.documents[0].document, 1);
    EXPECT_TRUE(ui.asked().empty());
}

TEST_F(find_fixture, reads_the_shown_document_as_the_editor_holds_it) {
    shown.set_selection({0, 0});
    // Typed at offset 0 in front of "FOO", which moves the old match to 4. The stored record is
    // empty while the document is shown, so a search of the record would find neither.
    shown.replace_selection("foo ");
    const search_results results = find("foo");
    ASSERT_EQ(results.documents.size(), 2u);
    ASSERT_EQ(results.documents[1].lines.size(), 1u);
    EXPECT_EQ(testing::matches_of(results.documents[1], results.documents[1].lines[0]),
              (std::vector<listed_match>{{0, "foo"}, {4, "FOO"}})) << "the shown document's typing counts";
    EXPECT_TRUE(record(2).rtfText.text.empty()) << "the shown document is not copied into its record";
}

TEST_F(find_fixture, current_document_with_direction_all_ignores_whole_words) {
    show(1);
    const search_results results = find("foo", "All", false, {false, true, false});
    ASSERT_EQ(results.documents.size(), 1u);
    // The three are at 0, 10 and 14. If the whole-word option applied here, the one at 10 inside
    // "xfoo" would drop out and leave 2.
    EXPECT_EQ(results.match_count, 3u) << "\"xfoo\" counts without the whole-word frame";
}

TEST_F(find_fixture, first_match_over_all_documents_switches_to_its_tab) {
    ASSERT_EQ(documents->current_doc_index(), 2);
    // A selection in document 2 that the jump must not reuse: the caret ends collapsed at the
    // start of the match in document 1.
    shown.set_selection({1, 2});
    find("foo", "All", true, {}, true);
    EXPECT_EQ(tabs.selected(), 1);
    EXPECT_EQ(documents->current_doc_index(), 1);
    EXPECT_EQ(shown.selection(), (text_range{0, 0}));
    EXPECT_EQ(brought_forward, 1);
    EXPECT_TRUE(listings.empty());
    EXPECT_EQ(record(2).rtfText.text, "FOO") << "the document left behind keeps its text";
}

TEST_F(find_fixture, find_next_walks_down_then_says_there_is_no_more) {
    show(1);
    shown.set_text("x foo foo foo");
    shown.set_selection({0, 0});
    std::vector<std::size_t> carets;
    // Each press starts from where the last one left the caret. A match beginning at the caret is
    // passed over, or the second press would stay on 2 instead of going to 6.
    for (int press = 0; press < 3; ++press) {
        find("foo", "Down", false, {}, true);
        carets.push_back(shown.selection().start);
    }
    EXPECT_EQ(carets, (std::vector<std::size_t>{2, 6, 10}));
    ui.answer_message(message_answer::ok);
    find("foo", "Down", false, {}, true);
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, "No matches were found !");
    EXPECT_EQ(ui.asked()[0].icon, message_icon::warning);
    EXPECT_EQ(ui.asked()[0].title, program_title);
    // The failed search leaves the caret on the last match and does not wrap round to 2.
    EXPECT_EQ(shown.selection().start, 10u);
}

TEST_F(find_fixture, up_from_the_caret_jumps_to_the_first_match_or_lists_those_before) {
    show(1);
    shown.set_text("x foo foo foo");
    shown.set_selection({11, 0});
    find("foo", "Up", false, {}, true);
    // The jump goes to the match nearest the start of the text, at 2, not to the one nearest the
    // caret.
    EXPECT_EQ(shown.selection(), (text_range{2, 0}));
    shown.set_selection({11, 0});
    const search_results results = find("foo", "Up", true);
    ASSERT_EQ(results.documents.size(), 1u) << "only the shown document, whatever the scope";
    std::vector<std::size_t> positions;
    for (const listed_match& match : results.documents[0].matches) positions.push_back(match.position);
    // A match belongs to the part before the caret if it starts there: the one at 10 is listed
    // although it runs to 13, beyond the caret at 11.
    EXPECT_EQ(positions, (std::vector<std::size_t>{2, 6, 10}));
}

TEST_F(find_fixture, a_broken_expression_is_told_with_the_compilers_complaint) {
    ui.answer_message(message_answer::ok);
    // The regular expression option is off, so the dot and the open parenthesis are ordinary
    // characters and the same query can later match "xa.b(".
    find("a.b(");
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, "No matches were found !") << "taken literally it is just text";
    shown.set_text("xa.b(");
    EXPECT_EQ(find("a.b(").line_count, 1u);

    ui.answer_message(message_answer::ok);
    find("a.b(", "All", true, {false, false, true});
    ASSERT_EQ(ui.asked().size(), 2u);
    EXPECT_NE(ui.asked()[1].text.find("missing closing parenthesis"), std::string::npos) << ui.asked()[1].text;
    ui.answer_message(message_answer::ok);
    find("(", "Down", false, {false, false, true}, true);
    ASSERT_EQ(ui.asked().size(), 3u);
    EXPECT_NE(ui.asked()[2].text.find("missing closing parenthesis"), std::string::npos);
    // The one listing comes from the literal search that matched. Neither of the failed
    // expressions added one, in listing or in jumping.
    EXPECT_EQ(listings.size(), 1u);
}

// A pattern that could take part of a character is refused before it reads anything: a
// replacement of its matches would leave bytes no encoding can write.
TEST_F(find_fixture, a_pattern_that_could_split_a_character_is_refused_with_the_reason) {
    // Each accented letter is two bytes in UTF-8, so a match of a single byte could end between C3
    // and A9. The patterns are tried on text where that could really happen.
    shown.set_text("caf\xC3\xA9 \xC3\xA9t\xC3\xA9");
    for (const char* pattern : {"a\\C", "\\C", "\\x{D800}"}) {
        SCOPED_TRACE(pattern);
        const std::size_t asked = ui.asked().size();
        ui.answer_message(message_answer::ok);
        find(pattern, "All", true, {false, false, true});
        // Counted from the number before the search, so every pattern must bring up exactly one
        // message of its own.
        ASSERT_EQ(ui.asked().size(), asked + 1);
        EXPECT_TRUE(ui.asked().back().text.starts_with("The regular expression cannot be used: "))
            << ui.asked().back().text;
    }
    EXPECT_TRUE(listings.empty());
}

TEST_F(find_fixture, an_empty_query_searches_nothing_in_any_direction_and_says_so) {
    for (const char* direction : {"All", "Down", "Up"}) {
        SCOPED_TRACE(direction);
        ui.answer_message(message_answer::ok);
        const std::size_t asked = ui.asked().size();
        const text_range caret = shown.selection();
        // The last argument makes "All" list and the other two jump, which covers both paths. As a
        // regular expression an empty query could match at every position, so it has to be stopped
        // before the search.
        find("", direction, true, {false, false, true}, std::string(direction) != "All");
        ASSERT_EQ(ui.asked().size(), asked + 1);
        EXPECT_EQ(ui.asked().back().text, empty_query_message);
        EXPECT_EQ(shown.selection(), caret);
    }
    EXPECT_TRUE(listings.empty());
}

TEST_F(find_fixture, another_direction_text_searches_nothing_and_says_nothing) {
    // Directions are compared with their exact letter case, so "down" and "ALL" are as unknown as
    // "Left". No answer is queued, because no message is expected.
    for (const char* direction : {"down", "ALL", "Left", ""}) find("foo", direction);
    EXPECT_TRUE(listings.empty());
    EXPECT_TRUE(ui.asked().empty());
}

TEST_F(find_fixture, going_to_a_match_of_a_closed_document_tells_the_user) {
    show(1);
    documents->close_current_document(true);
    ui.answer_message(message_answer::ok);
    EXPECT_FALSE(finder->go_to({1, 0}));
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, closed_document_message);
    // Targets are a document number and an offset. After document 1 is closed, document 2 moves up
    // one position, so a lookup by position would miss it.
    EXPECT_TRUE(finder->go_to({2, 1})) << "document 2 keeps its number at its new position";
    EXPECT_EQ(shown.text(), "FOO");
    EXPECT_EQ(shown.selection(), (text_range{1, 0}));
}

}  // namespace
}  // namespace dravik
