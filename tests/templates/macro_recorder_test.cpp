/*
 * Checks the recorder's free helpers on tables of input, then the recorder itself over documents
 * open in a memory editor. Commands run through the fixture reach it by three hooks: one asks
 * whether recording is on, one is called before the command's change and one after it. A finished
 * step then lies in three parallel lists of names, pasted texts and caret changes. Replay runs the
 * other way: a test fills the lists, plays them and looks at the text, the selection, the undo
 * items and the key codes sent.
 */
#include "templates/macro_recorder.h"

#include <gtest/gtest.h>

#include "editor/editing_fixture.h"

namespace dravik {
namespace {

// The result is what the new text holds between the start and the end it shares with the old one.
// The shared parts may not overlap: "aa" shares two letters with "aaa" at either end, and counting
// both in full would take four letters out of three. A pure deletion such as "abcd" to "ad" gives
// "", the same answer as no change.
TEST(calculate_inserted_text, gives_the_run_that_turns_the_old_text_into_the_new) {
    struct pair {
        std::string old_text, new_text, inserted;
    };
    const pair cases[] = {
        {"", "", ""},          {"same", "same", ""},     {"abcd", "abXYcd", "XY"}, {"ab", "abXY", "XY"},
        {"cd", "XYcd", "XY"},  {"abcd", "ad", ""},       {"abc", "ac", ""},        {"hello", "", ""},
        {"", "new", "new"},    {"abXcd", "abYYcd", "YY"}, {"aa", "aaa", "a"},       {"abc", "abbc", "b"},
        // The common start would end inside "é" (C3 A9 against C3 A8): the character goes whole.
        {"\xC3\xA8", "\xC3\xA9\xC3\xA8", "\xC3\xA9"},
    };
    for (const pair& c : cases)
        EXPECT_EQ(calculate_inserted_text(c.old_text, c.new_text), c.inserted) << c.old_text << " -> " << c.new_text;
}

// One bad number spoils the whole text: the answer is then nullopt, not the codes read so far. A
// text with no separator is different, being a good text with an empty list.
TEST(macro_key_codes, reads_each_number_after_the_separator) {
    using codes = std::vector<char32_t>;
    EXPECT_EQ(macro_key_codes("|||97|||98|||99"), codes({97, 98, 99}));
    // Return and NUL are kept as plain codes, and 128512 doesn't fit in 16 bits, so a code needs
    // the full char32_t.
    EXPECT_EQ(macro_key_codes("|||13|||0|||233|||128512"), codes({13, 0, 233, 128512}));
    EXPECT_EQ(macro_key_codes(""), codes{}) << "no key at all";
    // The braces make a list that holds the one code 65; parentheses would make 65 zeros.
    EXPECT_EQ(macro_key_codes("junk|||65"), codes{65}) << "text before the first separator is no key";
    // "|||65||||||66" has two separators in a row and so an empty number between them. 1114112 is
    // one past the last Unicode code point, 55296 is the first surrogate, and the last text is too
    // long even for 64 bits.
    for (const char* bad : {"|||x", "|||", "|||65||||||66", "|||-1", "|||1114112", "|||55296", "|||6 5", "|||99999999999999999999"})
        EXPECT_EQ(macro_key_codes(bad), std::nullopt) << bad;
}

// A caret change holds either a number or a text. Blanks around the number in a text are passed
// over, but "1 2" has one inside and is no number, and neither is a text of blanks alone.
// 99999999999 is refused as beyond 32 bits.
TEST(macro_caret_number, takes_recorded_numbers_and_read_texts_with_blanks) {
    EXPECT_EQ(macro_caret_number(macro_caret_change{-7}), -7);
    EXPECT_EQ(macro_caret_number(macro_caret_change{std::string(" 12 ")}), 12);
    EXPECT_EQ(macro_caret_number(macro_caret_change{std::string("-3 ")}), -3);
    for (const char* bad : {"x", "", " ", "1x", "99999999999", "1 2"})
        EXPECT_EQ(macro_caret_number(macro_caret_change{std::string(bad)}), std::nullopt) << bad;
}

// The recorder over open documents in a memory editor, with the Edit menu's commands logging
// their steps into it; typing steps are sent nowhere but written down.
struct macro_recorder_test : testing::editing_fixture {
    std::unique_ptr<macro_recorder> recorder;
    std::vector<char32_t> sent;
    int focus_calls = 0;
    // Stands in for the real keyboard: the first call is counted and the second keeps the code, so
    // a test can tell what a replay sent and whether it asked for the focus.
    macro_keyboard keyboard{[this] { ++focus_calls; }, [this](char32_t code) { sent.push_back(code); }};

    void SetUp() override {
        // Goes first because the next line dereferences documents.
        editing_fixture::SetUp();
        recorder = std::make_unique<macro_recorder>(*documents);
        // Has to be a reference: hooks set on a copy would never be called by the commands.
        document_hooks& wired = documents->hooks();
        // Read afresh at each call, so a test can switch recording on halfway.
        wired.macro_recording = [this] { return recorder->macro_recording; };
        wired.take_macro_snapshot = [this](const std::string& caption) { recorder->begin_macro_step(caption); };
        wired.record_macro_step = [this] { recorder->record_macro_step(); };
    }
    // Sets the three lists together, so a replay can be tested without recording anything first.
    void set_macro(macro_steps steps) { recorder->steps() = std::move(steps); }
};

TEST_F(macro_recorder_test, commands_and_keys_make_steps_only_while_recording) {
    open("hello |world");
    run("mnueditclear_click");
    recorder->record_macro_keypress("a");
    EXPECT_EQ(recorder->steps(), macro_steps{}) << "recording is off";

    // Keys in a row gather in one Keypress step, and a command ends that step. "a" and "é" become
    // "|||97|||233", the two bytes of "é" giving one code; Return and Backspace come after Clear
    // and Copy and so start a second Keypress step.
    recorder->macro_recording = true;
    recorder->record_macro_keypress("a");
    recorder->record_macro_keypress("\xC3\xA9");
    select("world");
    run("mnueditclear_click");
    run("mnueditcopy_click");
    recorder->record_macro_keypress("\r");
    recorder->record_macro_keypress("\b");
    EXPECT_EQ(recorder->steps(), (macro_steps{{"Keypress", "Clear", "Copy", "Keypress"},
                                              {"|||97|||233", "", "", "|||13|||8"},
                                              {0, 0, 0, 0}}));

    // A paste that inserts and moves the caret: the inserted text and the distance moved.
    clipboard.set_text("XY");
    run("mnueditpaste_click");
    EXPECT_EQ(recorder->macro_pasted_strings.back(), "XY");
    // Clear left "hello " with the caret at 6 and the paste moves it to 8, so the change is 2.
    EXPECT_EQ(recorder->macro_caret_changes.back(), macro_caret_change{2});
}

TEST_F(macro_recorder_test, a_command_that_fails_between_its_two_calls_leaves_the_lists_of_one_length) {
    open("abc|");
    recorder->macro_recording = true;
    // Only the first of the two calls is made, as when a command throws before its end. The
    // snapshot adds nothing to the lists by itself, and the Copy below takes its place.
    recorder->begin_macro_step("Broken");
    EXPECT_EQ(recorder->step_count(), 0u);
    EXPECT_TRUE(recorder->macro_pasted_strings.empty());
    run("mnueditcopy_click");
    EXPECT_EQ(recorder->macro_command_names, std::vector<std::string>{"Copy"});
    EXPECT_EQ(recorder->macro_pasted_strings.size(), 1u);
}

TEST_F(macro_recorder_test, a_command_step_replaces_the_selection_of_the_moment_with_one_undo_step) {
    open("one two three");
    // The caret change counts from where the insertion begins: "<b></b>" goes in at 4 and 4 + 3 =
    // 7 lies between the two tags.
    set_macro({{"Clear", "Insert Font", "Keypress"}, {"", "<b></b>", "|||43|||13"}, {0, 3, 0}});
    select("two");
    recorder->play_macro(keyboard);
    // Clear removed "two"; the insertion went in its place, the caret 3 past where it began.
    EXPECT_EQ(shown.text(), "one <b></b> three");
    EXPECT_EQ(shown.selection(), (text_range{7, 0}));
    EXPECT_EQ(sent, (std::vector<char32_t>{43, 13}));
    // Two codes were sent but the focus was asked for once, for the step as a whole.
    EXPECT_EQ(focus_calls, 1);
    // Three steps leave two undo entries, since the key step only sends codes and changes no text
    // itself.
    ASSERT_EQ(current().UNDOSTACK.size(), 2u);
    EXPECT_EQ(item("mnuundo1"), "Before Insert Font");
    EXPECT_EQ(item("mnuundo2"), "Before Clear");
    // The same item is clicked twice because the newest entry comes first: once Insert Font is
    // undone, Clear moves up to its place.
    run("mnuundo1_click");
    run("mnuundo1_click");
    EXPECT_EQ(shown.text(), "one two three");
}

TEST_F(macro_recorder_test, a_bad_step_stops_the_replay_with_the_steps_before_it_applied) {
    struct bad_step {
        const char* name;
        macro_steps macro;
    };
    // Each macro fails in step 2 and must leave no trace of it, so a step is checked before it's
    // applied: "B" stays out although only its caret change is bad, and 66 isn't sent because "z"
    // follows it. A caret at 1 moved by -100 would land at -99. The lower-case "keypress" must
    // count as a key step too, or its text would be pasted and no error thrown.
    const bad_step cases[] = {
        {"caret change not a number", {{"Paste", "Paste", "Paste"}, {"A", "B", "C"}, {0, std::string("x"), 0}}},
        {"caret before the text", {{"Paste", "Paste", "Paste"}, {"A", "B", "C"}, {0, -100, 0}}},
        {"key code not a number", {{"Paste", "keypress", "Paste"}, {"A", "|||66|||z", "C"}, {0, 0, 0}}},
        {"code beyond Unicode", {{"Paste", "Keypress", "Paste"}, {"A", "|||2000000", "C"}, {0, 0, 0}}},
    };
    for (const bad_step& c : cases) {
        open("|");
        sent.clear();
        set_macro(c.macro);
        try {
            recorder->play_macro(keyboard);
            // ADD_FAILURE doesn't leave the test, so the checks after the catch still run and show
            // what the replay did.
            ADD_FAILURE() << c.name << ": the replay went through";
        } catch (const macro_replay_error& error) {
            // Steps are counted from 1 here, while remove_step counts from 0.
            EXPECT_EQ(error.step(), 2u) << c.name;
            EXPECT_STREQ(error.what(), "Error while playing the macro, step 2.") << c.name;
        }
        EXPECT_EQ(shown.text(), "A") << c.name << ": step 1 stays, nothing of steps 2 and 3";
        EXPECT_TRUE(sent.empty()) << c.name;
    }
}

TEST_F(macro_recorder_test, a_caret_past_the_end_stops_at_the_end_and_an_empty_macro_does_nothing) {
    open("ab|c");
    recorder->play_macro(keyboard);
    EXPECT_EQ(shown.text(), "abc");
    EXPECT_EQ(focus_calls, 0);

    // The insertion starts at 2 and 2 + 500 lies far past the end, so the caret stops at 4, the
    // length of "abXc". A caret before the start of the text is an error instead.
    set_macro({{"Insert"}, {"X"}, {std::string(" 500 ")}});
    recorder->play_macro(keyboard);
    EXPECT_EQ(shown.text(), "abXc");
    EXPECT_EQ(shown.selection(), (text_range{4, 0}));
}

TEST_F(macro_recorder_test, remove_step_takes_one_item_from_all_three_lists) {
    set_macro({{"a", "b", "c", "d"}, {"1", "2", "3", "4"}, {1, 2, 3, 4}});
    // Counts from 0, so 2 takes out "c". Taking the item from one list alone would pair the later
    // names with the wrong texts and caret changes.
    recorder->remove_step(2);
    EXPECT_EQ(recorder->steps(), (macro_steps{{"a", "b", "d"}, {"1", "2", "4"}, {1, 2, 4}}));
    // Three steps are left, numbered 0 to 2, so 3 is just past the end and nothing is removed.
    recorder->remove_step(3);
    EXPECT_EQ(recorder->step_count(), 3u) << "past the end";
}

}  // namespace
}  // namespace dravik
