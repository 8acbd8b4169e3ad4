/*
 * Checks undo and redo by making edits in an in-memory editor and comparing its text, its caret
 * and the captions left on the two stacks. An edit reaches the undo stack as a record of what went
 * in, what came out and where; undo puts the old text back and moves the record to the redo stack,
 * and redo does the reverse. One fixture pushes whole commands, and a second builds on it to push
 * single keys with a time, so that neighbouring keys join into one step. The last test ties the
 * stacks to the saved state of the text.
 */
#include "editor/undo_stacks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace dravik {
namespace {

// A document shown in a memory editor, edited the way the system's commands edit: replace the
// selection, then push the record that describes the change.
struct edited_document : ::testing::Test {
    // Ten bytes, and the literal offsets in the tests count on them: abc lies at 3 to 5, the
    // closing tag starts at 6, and 10 is the end of the text.
    memory_editor shown{"<p>abc</p>"};
    clscodewindow document;

    // The range is a start and a length: {3, 3} covers abc, while a length of 0 inserts without
    // removing anything.
    void edit(text_range range, const std::string& inserted, const std::string& caption) {
        shown.set_selection(range);
        // Built before the replacement, because selected_text() must still return the text that is
        // about to go.
        clsundo step{inserted, shown.selected_text(), static_cast<std::int32_t>(range.start), caption};
        shown.replace_selection(inserted);
        push_undo_record(document, step);
    }
    // Bottom of the stack first, so the newest record's caption comes last.
    std::vector<std::string> captions(const std::vector<clsundo>& stack) {
        std::vector<std::string> all;
        for (const clsundo& record : stack) all.push_back(record.comcaption);
        return all;
    }
};

TEST_F(edited_document, undo_of_a_typed_character_over_a_selection_brings_the_selection_back) {
    edit({3, 3}, "x", "Keypress x");
    ASSERT_EQ(shown.text(), "<p>x</p>");

    EXPECT_EQ(undo_last_action(document, shown), history_step::applied);
    EXPECT_EQ(shown.text(), "<p>abc</p>");
    EXPECT_EQ(shown.selection(), (text_range{6, 0})) << "caret after the put-back text";
    EXPECT_TRUE(document.UNDOSTACK.empty());
    EXPECT_EQ(captions(document.REDOSTACK), std::vector<std::string>{"Keypress x"});

    EXPECT_EQ(redo_last_action(document, shown), history_step::applied);
    EXPECT_EQ(shown.text(), "<p>x</p>");
    EXPECT_TRUE(document.REDOSTACK.empty());
    EXPECT_EQ(captions(document.UNDOSTACK), std::vector<std::string>{"Keypress x"});
}

TEST_F(edited_document, undo_and_redo_of_a_deletion_and_of_multibyte_text) {
    // Removes the single byte at offset 2. The record has no inserted text, so undo takes nothing
    // out and only puts that byte back.
    edit({2, 1}, "", "Backspace");              // "<pabc</p>"
    // Four bytes go in, two of them for one letter. Undo has to take four out from offset 3;
    // counting letters would give three and leave the line feed behind.
    edit({3, 0}, "\xC3\xA9\r\n", "Keypress");   // "<paé\r\nbc</p>"
    ASSERT_EQ(shown.text(), "<pa\xC3\xA9\r\nbc</p>");

    ASSERT_EQ(undo_last_action(document, shown), history_step::applied);
    EXPECT_EQ(shown.text(), "<pabc</p>");
    ASSERT_EQ(undo_last_action(document, shown), history_step::applied);
    EXPECT_EQ(shown.text(), "<p>abc</p>");
    ASSERT_EQ(redo_last_action(document, shown), history_step::applied);
    EXPECT_EQ(shown.text(), "<pabc</p>");
    ASSERT_EQ(redo_last_action(document, shown), history_step::applied);
    EXPECT_EQ(shown.text(), "<pa\xC3\xA9\r\nbc</p>");
}

TEST_F(edited_document, the_text_an_undo_or_redo_brings_back_takes_its_colours_when_it_is_shown) {
    constexpr style_number coloured = 7;
    // Colours only those pieces of the wanted range that still wait for a style, so finding style
    // 7 on a character shows that the styler has run for it.
    shown.set_styler([this](text_range wanted) {
        for (const text_range& piece : shown.take_deferred(wanted)) shown.set_style(piece, coloured);
    });
    edit({3, 3}, "<b>x</b>", "Paste");
    ASSERT_EQ(undo_last_action(document, shown), history_step::applied);
    EXPECT_TRUE(shown.has_deferred_styles_in({3, 3}));
    EXPECT_FALSE(shown.has_deferred_styles_in({0, 3})) << "the text before it keeps its colours";
    EXPECT_EQ(shown.style_at(4), coloured);
    ASSERT_EQ(redo_last_action(document, shown), history_step::applied);
    // The pasted text is 8 bytes long (3 for the opening tag, 1 for the letter, 4 for the closing
    // tag), so redo leaves offsets 3 to 10 waiting.
    EXPECT_TRUE(shown.has_deferred_styles_in({3, 8}));
    EXPECT_EQ(shown.style_at(5), coloured);
    shown.set_styler(nullptr);
}

TEST_F(edited_document, empty_stacks_change_nothing) {
    EXPECT_EQ(undo_last_action(document, shown), history_step::none);
    EXPECT_EQ(redo_last_action(document, shown), history_step::none);
    EXPECT_EQ(shown.text(), "<p>abc</p>");
}

TEST_F(edited_document, the_stack_keeps_the_newest_twenty) {
    // One edit more than the stack holds: the record captioned 1 falls off the bottom, and 2 to 21
    // stay.
    for (int n = 1; n <= 21; ++n) edit({0, 0}, "x", std::to_string(n));
    std::vector<std::string> expected;
    for (int n = 2; n <= 21; ++n) expected.push_back(std::to_string(n));
    EXPECT_EQ(captions(document.UNDOSTACK), expected);

    // Undoing all twenty leaves the one change whose record was dropped.
    while (undo_last_action(document, shown) == history_step::applied) {
    }
    EXPECT_EQ(shown.text(), "x<p>abc</p>");
    EXPECT_EQ(document.REDOSTACK.size(), 20u);
}

TEST_F(edited_document, a_new_step_clears_the_redo_stack) {
    edit({3, 3}, "x", "first");
    ASSERT_EQ(undo_last_action(document, shown), history_step::applied);
    // The waiting redo record expects abc at 3, but with y in front abc starts at 4. Keeping the
    // record would leave it pointing at the wrong text.
    edit({0, 0}, "y", "second");
    EXPECT_TRUE(document.REDOSTACK.empty());
    EXPECT_EQ(redo_last_action(document, shown), history_step::none);
    EXPECT_EQ(shown.text(), "y<p>abc</p>");
}

// A record that no longer fits the text would corrupt it: it is refused, and since nothing older
// can be trusted either, both stacks go.
TEST_F(edited_document, a_record_that_no_longer_fits_the_text_changes_nothing_and_empties_both_stacks) {
    edit({3, 3}, "x", "first");
    edit({0, 0}, "<!-- -->", "second");
    ASSERT_EQ(undo_last_action(document, shown), history_step::applied);
    ASSERT_EQ(undo_last_action(document, shown), history_step::applied);
    // The redo record on top expects abc at 3, where the text now has ab and the start of the
    // closing tag. The record below it, a plain insertion at 0, would still fit by itself but goes
    // as well.
    shown.set_text("<p>ab</p>");  // a rewrite that pushed no record

    EXPECT_EQ(redo_last_action(document, shown), history_step::stale);
    EXPECT_EQ(shown.text(), "<p>ab</p>");
    EXPECT_TRUE(document.UNDOSTACK.empty());
    EXPECT_TRUE(document.REDOSTACK.empty());

    // The same check from the undo side: the record expects its qr at 3, and the rewritten text
    // has w there.
    edit({3, 2}, "qr", "third");
    shown.set_text("<p>w</p>");
    EXPECT_EQ(undo_last_action(document, shown), history_step::stale);
    EXPECT_EQ(shown.text(), "<p>w</p>");
    EXPECT_TRUE(document.UNDOSTACK.empty());
}

TEST_F(edited_document, records_outside_the_text_are_refused) {
    // The text is 10 long, so 11 is the first offset past its end. With no inserted text to
    // compare, the offset alone decides that these records are refused.
    for (std::int32_t start : {-1, 11, 1000}) {
        document.UNDOSTACK.push_back({"", "lost", start, "outside"});
        EXPECT_EQ(undo_last_action(document, shown), history_step::stale) << start;
        EXPECT_EQ(shown.text(), "<p>abc</p>");
    }
    // An offset equal to the length is still valid, since text can be put back at the very end.
    document.UNDOSTACK.push_back({"", "!", 10, "at the end"});
    EXPECT_EQ(undo_last_action(document, shown), history_step::applied);
    EXPECT_EQ(shown.text(), "<p>abc</p>!");
}

// Typing into the memory editor the way the key handling records it: one step per key, pushed
// as a typed step at the given moment.
struct typed_document : edited_document {
    // Moves only when a test adds to it, so whether keys join does not depend on how fast the test
    // runs.
    std::chrono::steady_clock::time_point clock{std::chrono::hours(1)};

    // Makes one record per byte, so it suits single-byte characters only. Nothing may be selected
    // when it is called, because each record says that no text was replaced.
    void type(const std::string& characters, std::chrono::milliseconds between = std::chrono::milliseconds(100)) {
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const std::string key(1, characters[i]);
            // Read before the key goes in, as the insertion moves the caret.
            const std::size_t at = shown.selection().start;
            clsundo step{key, "", static_cast<std::int32_t>(at), "Keypress " + key};
            shown.replace_selection(key);
            clock += between;
            push_typed_step(document, step, clock);
        }
    }
};

TEST_F(typed_document, a_typed_sentence_is_one_step_and_the_table_before_it_stays_reachable) {
    edit({3, 3}, "<table></table>", "Insert Table");
    // The table is 15 characters long and starts at 3, so 18 is the place just behind it.
    shown.set_selection({18, 0});
    const std::string sentence = "The quick brown fox jumps over the lazy dog again";
    ASSERT_EQ(sentence.size(), 49u);
    type(sentence);
    ASSERT_EQ(shown.text(), "<p><table></table>" + sentence + "</p>");
    ASSERT_EQ(document.UNDOSTACK.size(), 2u);
    // The caption keeps the first 24 of the 49 characters. One record per key would have overrun
    // the limit of twenty and pushed the table's record out.
    EXPECT_EQ(document.UNDOSTACK.back().comcaption, "Keypress The quick brown fox jump...");

    ASSERT_EQ(undo_last_action(document, shown), history_step::applied);
    EXPECT_EQ(shown.text(), "<p><table></table></p>");
    ASSERT_EQ(undo_last_action(document, shown), history_step::applied);
    EXPECT_EQ(shown.text(), "<p>abc</p>");
    ASSERT_EQ(redo_last_action(document, shown), history_step::applied);
    ASSERT_EQ(redo_last_action(document, shown), history_step::applied);
    EXPECT_EQ(shown.text(), "<p><table></table>" + sentence + "</p>");
}

TEST_F(typed_document, a_run_of_typing_ends_at_a_pause_a_line_break_a_caret_move_a_gap_and_a_command) {
    struct end_case {
        const char* name;
        std::function<void(typed_document&)> between;
    };
    // For typing elsewhere only the offset breaks the run: ab ended at 2 and cd starts at 0. In
    // the undo case u joins ab, so one undo removes all three letters and cd starts on an empty
    // text.
    const end_case cases[] = {
        {"a pause of a second", [](typed_document& t) { t.clock += typing_pause; }},
        {"a line break", [](typed_document& t) { t.type("\r"); }},
        {"a caret move by the user", [](typed_document& t) { end_typing_run(t.document); }},
        {"typing elsewhere", [](typed_document& t) { t.shown.set_selection({0, 0}); }},
        {"a command", [](typed_document& t) { t.edit({0, 0}, "<b>", "Bold"); t.shown.set_selection({t.shown.length(), 0}); }},
        {"an undo", [](typed_document& t) { t.type("u"); ASSERT_EQ(undo_last_action(t.document, t.shown), history_step::applied); }},
    };
    for (const end_case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.set_text("");
        document = {};
        type("ab");
        c.between(*this);
        // Counted after the interruption, so that its own records are left out. Growth by one then
        // means that c and d joined each other but nothing before them.
        const std::size_t steps = document.UNDOSTACK.size();
        type("cd");
        EXPECT_EQ(document.UNDOSTACK.size(), steps + 1);
        const std::string all(shown.text());
        // A stale record ends this loop just as an empty stack does, so it is the text comparison
        // that shows no step was refused.
        while (undo_last_action(document, shown) == history_step::applied) {
        }
        EXPECT_EQ(shown.text(), "") << "every step put back exactly";
        while (redo_last_action(document, shown) == history_step::applied) {
        }
        EXPECT_EQ(shown.text(), all);
    }
}

TEST_F(typed_document, the_twenty_steps_are_twenty_edits_and_every_command_stays_its_own) {
    for (int word = 0; word < 25; ++word) {
        edit({shown.length(), 0}, "<i>", "Italic " + std::to_string(word));
        type("word");
        end_typing_run(document);
    }
    ASSERT_EQ(document.UNDOSTACK.size(), undo_stack_limit);
    // The 25 rounds push 50 records, a command and a word each. The newest twenty are the ten
    // pairs of rounds 15 to 24.
    EXPECT_EQ(document.UNDOSTACK.front().comcaption, "Italic 15");
    EXPECT_EQ(document.UNDOSTACK.back().comcaption, "Keypress word");
    for (std::size_t i = 0; i < undo_stack_limit; ++i) ASSERT_EQ(undo_last_action(document, shown), history_step::applied);
    EXPECT_EQ(undo_last_action(document, shown), history_step::none);
    // Fifteen pairs of 7 characters remain, so the last 14 characters must be two whole pairs.
    EXPECT_EQ(shown.text().substr(shown.length() - 14), "<i>word<i>word");
}

TEST_F(typed_document, the_text_is_at_its_saved_place_exactly_when_the_history_is) {
    EXPECT_TRUE(at_saved_position(document));
    type("x");
    EXPECT_FALSE(at_saved_position(document));
    ASSERT_EQ(undo_last_action(document, shown), history_step::applied);
    EXPECT_TRUE(at_saved_position(document)) << "back to the text as opened";
    type("x");
    mark_saved_position(document);
    // Joins the step that was marked, so the stack holds one step before and after; its size alone
    // could not tell the two states apart.
    type("y");
    EXPECT_FALSE(at_saved_position(document)) << "a character joined to the saved step moves the text on";
    ASSERT_EQ(undo_last_action(document, shown), history_step::applied);
    EXPECT_FALSE(at_saved_position(document)) << "the joined step was undone whole, back before the save";

    // Steps dropped off the bottom: an emptied stack is not the text as it was saved.
    document = {};
    mark_saved_position(document);
    // Five of the 25 records are dropped, so undoing the rest empties the stack, as it was when
    // marked, while five z still stand in the text.
    for (int i = 0; i < 25; ++i) edit({0, 0}, "z", "Z");
    while (undo_last_action(document, shown) == history_step::applied) {
    }
    EXPECT_FALSE(at_saved_position(document));
}

}  // namespace
}  // namespace dravik
