/*
 * Covers replacing a set of spans in a document, from its parts up to the whole. Table-driven
 * cases check replaced_run, which builds the new text and styles of the stretch being replaced,
 * and replacement_shifts, which maps old offsets to new ones. The remaining tests call
 * replace_in_document on a document kept in its record and on the one shown in the editor,
 * checking text, styles, caret, deferred colouring and undo. Spans are offset and length in the
 * document as it was before the change, listed in text order.
 */
#include "tools/document_replacement.h"

#include <gtest/gtest.h>

#include <vector>

#include "editor/document_fixture.h"
#include "editor/undo_commands.h"
#include "support/named_case.h"

namespace dravik {
namespace {

// The text and styles belong to the run alone, while the spans count from the start of the
// document. With the run at offset 10, the span {13, 2} covers bytes 3 and 4 of the text.
struct run_case {
    std::string name;
    std::string text;               // the run before the change, starting at offset 10
    std::vector<style_number> styles;
    std::vector<text_range> spans;  // at their offsets in the document
    std::string replacement;
    std::string replaced;
    std::vector<style_number> replaced_styles;
};

class replaced_run_test : public ::testing::TestWithParam<run_case> {};

TEST_P(replaced_run_test, keeps_the_styles_between_the_spans) {
    const run_case& c = GetParam();
    const rich_text run = replaced_run(c.text, c.styles, 10, c.spans, c.replacement);
    EXPECT_EQ(run.text, c.replaced);
    EXPECT_EQ(run.styles, c.replaced_styles);
}

// A replacement takes the style of the first byte it replaces: in "ab cd", "ab" begins with 1 and
// "cd" with 4, and the space between keeps its 3, giving {1, 3, 4}. An empty span has no such byte
// and takes the style before it, so the one at 12 gets 8; the one at 10 has nothing before it in
// the run and gets the first byte's 7. Without styles the result has none either.
INSTANTIATE_TEST_SUITE_P(
    table, replaced_run_test,
    ::testing::Values(
        run_case{"one_span", "foo", {5, 5, 5}, {{10, 3}}, "ba", "ba", {5, 5}},
        run_case{"spans_with_text_between", "ab cd", {1, 2, 3, 4, 5}, {{10, 2}, {13, 2}}, "X", "X X", {1, 3, 4}},
        run_case{"empty_replacement_deletes", "ab cd", {1, 2, 3, 4, 5}, {{10, 2}, {13, 2}}, "", " ", {3}},
        run_case{"empty_span_takes_the_style_before", "ab", {7, 8}, {{10, 0}, {12, 0}}, "-", "-ab-", {7, 7, 8, 8}},
        run_case{"no_styles_makes_the_text_only", "ab cd", {}, {{10, 2}, {13, 2}}, "X", "X X", {}}),
    testing::case_name{});

struct shift_case {
    std::string name;
    std::vector<text_range> spans;
    std::size_t length;
    std::size_t position;
    std::size_t after;
};

class replacement_shifts_test : public ::testing::TestWithParam<shift_case> {};

TEST_P(replacement_shifts_test, moves_a_position_by_the_spans_before_it) {
    const shift_case& c = GetParam();
    EXPECT_EQ(replacement_shifts(c.spans, c.length).after(c.position), c.after);
}

// With {10, 3} replaced by one byte, offset 11 lies inside the span and goes to the end of the
// replacement, 10 + 1 = 11, while 13 lies just behind it and becomes 13 - 3 + 1 = 11. A position
// at a span's start is moved by the earlier spans but not by that one: with two spans growing by 2
// each, 10 becomes 12 and 20 becomes 24.
INSTANTIATE_TEST_SUITE_P(
    table, replacement_shifts_test,
    ::testing::Values(shift_case{"before_every_span", {{10, 3}}, 1, 4, 4},
                      shift_case{"at_a_span_start_stays", {{10, 3}}, 1, 10, 10},
                      shift_case{"inside_a_span_goes_to_its_end", {{10, 3}}, 1, 11, 11},
                      shift_case{"at_a_span_end", {{10, 3}}, 1, 13, 11},
                      shift_case{"after_two_spans", {{0, 3}, {10, 3}}, 5, 20, 24},
                      shift_case{"between_two_spans", {{0, 3}, {10, 3}}, 5, 10, 12},
                      shift_case{"shorter_replacement", {{0, 3}, {5, 3}}, 0, 9, 3}),
    testing::case_name{});

TEST(replacement_shifts, positions_asked_in_text_order_each_move_by_the_spans_before_them) {
    const std::vector<text_range> spans = {{2, 2}, {6, 0}, {10, 3}};
    // One object answers the whole walk, so whatever it keeps between calls is tested too. The
    // positions never go backwards, though 3 is asked twice.
    replacement_shifts moved(spans, 4);
    // The spans add 2, 4 and 1 bytes. Offset 6 is where the empty span inserts, so it moves just
    // by the first, to 8, while 7 lies behind it and goes to 13. Offset 11 is inside the last span
    // and lands on its replacement's end, 10 + 6 + 4 = 20; 20 moves by all 7, to 27.
    const std::pair<std::size_t, std::size_t> walk[] = {
        {0, 0}, {2, 2}, {3, 6}, {3, 6}, {5, 7}, {6, 8}, {7, 13}, {11, 20}, {13, 20}, {20, 27}};
    for (const auto& [position, after] : walk) EXPECT_EQ(moved.after(position), after) << position;
}

// One document kept in its record while another is shown.
struct replace_in_document_test : testing::document_fixture {
    void SetUp() override {
        document_fixture::SetUp();
        start();
        // The two "foo" stand at 11 and 20, on different lines, and the text is 27 bytes long. The
        // offsets in the tests below rest on this string.
        shown.set_text("0123456789 foo\r\nbar foo end");
        // Opening a second document puts the first one's text back into its record, where the
        // tests of a kept document read it.
        new_document("other");
    }
    clscodewindow& kept() { return *documents->document_numbered(1); }
};

TEST_F(replace_in_document_test, a_kept_document_changes_text_and_styles_together_as_one_undoable_step) {
    rich_text& stored = kept().rtfText;
    stored.styles.assign(stored.text.size(), 3);
    stored.styles[11] = 9;  // the first "foo" starts in another style
    // Cleared beforehand, since setting up the text may already have marked the document as
    // changed.
    kept().modified_without_save = false;
    const text_range spans[] = {{11, 3}, {20, 3}};
    replace_in_document(*documents, kept(), spans, "quux");
    EXPECT_EQ(stored.text, "0123456789 quux\r\nbar quux end");
    ASSERT_EQ(stored.styles.size(), stored.text.size());
    EXPECT_EQ(stored.styles[11], 9);
    // All four bytes of "quux" take the 9 of the first replaced byte, although the other two bytes
    // of "foo" were 3. Offset 15 is the carriage return behind it, still 3.
    EXPECT_EQ(stored.styles[14], 9);
    EXPECT_EQ(stored.styles[15], 3);
    EXPECT_TRUE(kept().modified_without_save);
    // Two spans, one entry: a single undo has to bring both back.
    ASSERT_EQ(kept().UNDOSTACK.size(), 1u);
    EXPECT_EQ(kept().UNDOSTACK[0].comcaption, "Replace");
    EXPECT_EQ(shown.text(), "other") << "the shown document is left alone";

    // The undo works on the shown document, so the first document's tab is selected before it.
    documents->ebtab_TabClick(1);
    undo_last_actions(*documents, 1);
    EXPECT_EQ(shown.text(), "0123456789 foo\r\nbar foo end");
}

TEST_F(replace_in_document_test, the_shown_document_keeps_its_caret_top_line_and_colours_elsewhere) {
    documents->ebtab_TabClick(1);
    shown.set_style({0, 10}, 4);
    shown.set_selection({25, 2});  // "en" of "end"
    shown.set_first_visible_line(1);
    const text_range spans[] = {{11, 3}, {20, 3}};
    replace_in_document(*documents, *documents->shown_document(), spans, "X");
    EXPECT_EQ(shown.text(), "0123456789 X\r\nbar X end");
    // Each replacement shortens the text by 2, so the selection's start moves from 25 to 21 while
    // its length stays 2.
    EXPECT_EQ(shown.selection(), (text_range{21, 2}));
    EXPECT_EQ(shown.first_visible_line(), 1u);
    EXPECT_EQ(shown.style_at(3), 4);
    EXPECT_TRUE(documents->shown_document()->modified_without_save);
    const menu_bar_model& edit = bars.SmartMenuXP1;
    EXPECT_EQ(edit.at(edit.position_of("mnuundo1")).caption, "Before Replace");
    undo_last_actions(*documents, 1);
    EXPECT_EQ(shown.text(), "0123456789 foo\r\nbar foo end");
}

// A run in one style is filled with it; a run in several keeps each byte's, and each replacement
// takes the style of what it replaced.
TEST_F(replace_in_document_test, the_shown_replacements_take_the_styles_of_what_they_replaced) {
    documents->ebtab_TabClick(1);
    // With 6 the replaced run has one style throughout; with 9 the second "foo" differs, so the
    // styles must be kept byte by byte.
    const std::pair<const char*, style_number> cases[] = {{"one style", 6}, {"two styles", 9}};
    for (const auto& [name, second_foo] : cases) {
        shown.set_style({0, shown.length()}, 6);
        shown.set_style({20, 3}, second_foo);
        const text_range spans[] = {{11, 3}, {20, 3}};
        replace_in_document(*documents, *documents->shown_document(), spans, "XY");
        ASSERT_EQ(shown.text(), "0123456789 XY\r\nbar XY end") << name;
        // The first replacement is one byte shorter, so the second moves from 20 to 19. The
        // neighbours at 10, 13 and 21 and the last byte, 24, show that no style spills over.
        const std::pair<std::size_t, style_number> expected[] = {{10, 6}, {11, 6}, {12, 6}, {13, 6},
                                                                 {19, second_foo}, {20, second_foo}, {21, 6}, {24, 6}};
        for (const auto& [position, style] : expected) EXPECT_EQ(shown.style_at(position), style) << name << " at " << position;
        // Puts the old text back so that the offsets hold for the next case; the styles are
        // painted afresh at the top of the loop.
        undo_last_actions(*documents, 1);
        ASSERT_EQ(shown.text(), "0123456789 foo\r\nbar foo end") << name;
    }
}

// A page not yet coloured all through (a large one just opened) is not coloured to be replaced:
// the new text waits for its colours as the rest does, and gets them when it is shown or read.
TEST_F(replace_in_document_test, text_waiting_for_its_colours_is_not_coloured_to_be_replaced) {
    documents->ebtab_TabClick(1);
    std::vector<text_range> asked;
    // Notes each request before colouring, so the test can tell whether the replacement asked for
    // colours. Taking the deferred pieces limits the painting to the part still waiting.
    shown.set_styler([&](text_range wanted) {
        asked.push_back(wanted);
        for (const text_range& piece : shown.take_deferred(wanted)) shown.set_style(piece, 7);
    });
    shown.set_style({0, shown.length()}, 6);
    shown.defer_styles({16, shown.length() - 16});  // the second line waits
    const text_range spans[] = {{11, 3}, {20, 3}};
    replace_in_document(*documents, *documents->shown_document(), spans, "XY");
    ASSERT_EQ(shown.text(), "0123456789 XY\r\nbar XY end");
    // Has to come before the style_at calls below, because reading the style of a waiting byte
    // calls the styler and would fill this list.
    EXPECT_TRUE(asked.empty()) << "nothing was coloured for the replacement";
    EXPECT_TRUE(shown.has_deferred_styles_in({20, 2})) << "the new text waits for its colours";
    EXPECT_FALSE(shown.has_deferred_styles_in({0, 11})) << "the text before the replaced run stays coloured";
    EXPECT_EQ(shown.style_at(3), 6);
    EXPECT_EQ(shown.style_at(20), 7) << "read, the new text is coloured";
    // This byte had style 6 and was not waiting, but the replaced run reaches from the first span
    // to the last and so into the second line. The whole of it is therefore deferred, and gets 7
    // once read.
    EXPECT_EQ(shown.style_at(11), 7) << "the whole replaced run is coloured anew, its first line too";
    undo_last_actions(*documents, 1);
    EXPECT_EQ(shown.text(), "0123456789 foo\r\nbar foo end");
    // The styler refers to the local vector above, so it is taken off before that vector goes out
    // of scope.
    shown.set_styler(nullptr);
}

TEST_F(replace_in_document_test, spans_past_the_end_of_a_changed_text_are_cut_to_it) {
    // The text ends at 27, so the span is cut to the 7 bytes of "foo end".
    const text_range spans[] = {{20, 50}};
    replace_in_document(*documents, kept(), spans, "!");
    EXPECT_EQ(kept().rtfText.text, "0123456789 foo\r\nbar !");
    // Wholly beyond the text, which is now 21 bytes long, this span shrinks to an empty one at the
    // end, and the replacement is appended.
    const text_range beyond[] = {{500, 3}};
    replace_in_document(*documents, kept(), beyond, "?");
    EXPECT_EQ(kept().rtfText.text, "0123456789 foo\r\nbar !?");
}

}  // namespace
}  // namespace dravik
