/*
 * Runs the indent, outdent and case commands by their registered names on small documents and
 * checks the text, selection, undo record and macro log they leave. The fixture's open() puts the
 * caret at the "|", marks the document unmodified and empties the macro log, so later checks see
 * what was done after it. Undo also runs through the menu commands, so a recorded step is judged
 * by the text it gives back as well as by its fields.
 */
#include "editor/format_commands.h"

#include <gtest/gtest.h>

#include "editing_fixture.h"

namespace dravik {
namespace {

using format_commands_test = testing::editing_fixture;

// The third line starts at offset 10 and the caret stands at 13, so a tab put in at 10 pushes the
// caret to 14. The macro log must hold the snapshot before the step.
TEST_F(format_commands_test, indent_mid_line_puts_a_tab_at_the_line_start_and_keeps_the_caret_in_place) {
    open("one\r\ntwo\r\nthr|ee");
    run("mnuindent_click");
    EXPECT_EQ(shown.text(), "one\r\ntwo\r\n\tthree");
    EXPECT_EQ(shown.selection(), (text_range{14, 0})) << "still before the 'e'";
    EXPECT_EQ(item("mnuundo1"), "Before Indent");
    EXPECT_EQ(macro_log, (std::vector<std::string>{"snapshot Indent", "step"}));
    EXPECT_TRUE(current().modified_without_save);
    run("mnuundo1_click");
    EXPECT_EQ(shown.text(), "one\r\ntwo\r\nthree");
}

TEST_F(format_commands_test, indent_on_the_first_line_puts_the_tab_at_the_start) {
    open("|abc\r\ndef");
    run("mnuindent_click");
    EXPECT_EQ(shown.text(), "\tabc\r\ndef");
    EXPECT_EQ(shown.selection(), (text_range{1, 0}));
}

// The caret starts at 7, behind two tabs at 3 and 4, and moves back one place with the first tab
// taken. The third run finds no tab and must leave the undo stack at two records, so that the
// second Undo item still leads back to the text with both tabs.
TEST_F(format_commands_test, outdent_takes_one_tab_at_a_time_and_records_only_what_it_took) {
    open("x\r\n\t\tab|c");
    run("mnuoutdent_click");
    EXPECT_EQ(shown.text(), "x\r\n\tabc");
    EXPECT_EQ(shown.selection(), (text_range{6, 0}));
    EXPECT_TRUE(current().modified_without_save);
    run("mnuoutdent_click");
    EXPECT_EQ(shown.text(), "x\r\nabc");
    run("mnuoutdent_click");
    EXPECT_EQ(shown.text(), "x\r\nabc");
    EXPECT_EQ(current().UNDOSTACK.size(), 2u);
    EXPECT_EQ(item("mnuundo1"), "Before Outdent");
    run("mnuundo2_click");
    EXPECT_EQ(shown.text(), "x\r\n\t\tabc");
}

TEST_F(format_commands_test, outdent_leaves_the_first_line_and_a_line_of_blanks_alone) {
    // One text has a tab to take but stands on the first line, the other is indented by spaces.
    // The macro log is still written in both cases: the command notes its step even when the text
    // stays as it was.
    for (const char* text : {"\tfi|rst\r\n\tsecond", "x\r\n  bl|anks"}) {
        open(text);
        const std::string before(shown.text());
        run("mnuoutdent_click");
        EXPECT_EQ(shown.text(), before) << text;
        EXPECT_TRUE(current().UNDOSTACK.empty()) << text;
        EXPECT_FALSE(current().modified_without_save) << text;
        EXPECT_EQ(macro_log, (std::vector<std::string>{"snapshot Outdent", "step"})) << text;
    }
}

TEST_F(format_commands_test, case_commands_convert_the_selection_with_their_captions) {
    // The sentence row shows that a capital follows both ". " and a "!" with no space after it,
    // and that the other letters are lowered.
    const struct {
        const char* command;
        const char* selected;
        const char* converted;
        const char* caption;
    } rows[] = {
        {"mnuchangecase_uppercase_click", "table td", "TABLE TD", "Make Uppercase"},
        {"mnuchangecase_lowercase_click", "TABLE TD", "table td", "Lowercase"},
        {"mnuchangecase_propercase_click", "hELLO wORLD", "Hello World", "Make Title Case"},
        {"mnuchica_sentence_click", "the END. it works!mORE text", "The end. It works!More text", "Make Sentence Case"},
        {"mnuchica_toggle_click", "Hello 123", "hELLO 123", "Toggle Case"},
        {"mnuchica_upper_click", "table td", "TABLE TD", "Make Uppercase"},
        {"mnuchica_lower_click", "TABLE TD", "table td", "Lowercase"},
    };
    for (const auto& row : rows) {
        const std::string around = std::string("<p>") + row.selected + "</p>";
        open(around);
        select(row.selected);
        run(row.command);
        EXPECT_EQ(shown.text(), std::string("<p>") + row.converted + "</p>") << row.command;
        // The record holds the new text, the text it replaced, the offset and the caption. The
        // offset is 3 because the selection starts right behind "<p>".
        EXPECT_EQ(current().UNDOSTACK.back(), (clsundo{row.converted, row.selected, 3, row.caption})) << row.command;
        EXPECT_EQ(macro_log, (std::vector<std::string>{std::string("snapshot ") + row.caption, "step"})) << row.command;
        EXPECT_TRUE(current().modified_without_save) << row.command;
        run("mnuundo1_click");
        EXPECT_EQ(shown.text(), around) << row.command;
    }
}

TEST_F(format_commands_test, toggle_and_sentence_case_leave_the_range_selected_the_others_place_the_caret_after) {
    open("<p>Hello 123</p>");
    select("Hello 123");
    run("mnuchica_toggle_click");
    EXPECT_EQ(shown.selection(), (text_range{3, 9}));
    // Nothing is selected anew here, so this command depends on the range that toggle left
    // selected: 9 characters from offset 3. Uppercase then leaves an empty selection at 3 + 9 =
    // 12.
    run("mnuchica_sentence_click");
    EXPECT_EQ(shown.text(), "<p>Hello 123</p>");
    EXPECT_EQ(shown.selection(), (text_range{3, 9}));
    run("mnuchangecase_uppercase_click");
    EXPECT_EQ(shown.selection(), (text_range{12, 0}));
}

// Three different style numbers make a shift or a flattening visible: converting the text must not
// give the whole range the style of its first character.
TEST_F(format_commands_test, toggle_keeps_each_characters_look) {
    open("<b>Ab</b>");
    shown.set_style({0, 3}, 7);
    shown.set_style({3, 1}, 2);
    shown.set_style({4, 1}, 3);
    select("<b>Ab</b>");
    run("mnuchica_toggle_click");
    EXPECT_EQ(shown.text(), "<B>aB</B>");
    EXPECT_EQ(shown.styles_in({0, 5}), (std::vector<style_number>{7, 7, 7, 2, 3}));
}

// A case form of another byte length: later characters keep their places and the record
// describes the change exactly, so undo gives the bytes back.
TEST_F(format_commands_test, a_case_form_of_another_length_keeps_the_text_after_it_whole) {
    // The selection is 18 bytes long. The dotless i shrinks from two bytes to one in both rows,
    // and the Kelvin sign from three to one only when toggled to "k", which gives 15 bytes for
    // toggle and 17 for uppercase. An undo that removed 18 bytes would eat into "] tail".
    const struct {
        const char* command;
        const char* converted;
    } rows[] = {
        {"mnuchica_toggle_click", "\xC3\x89LAN I k AFTER"},
        {"mnuchangecase_uppercase_click", "\xC3\x89LAN I \xE2\x84\xAA AFTER"},
    };
    const std::string selected = "\xC3\xA9lan \xC4\xB1 \xE2\x84\xAA after";
    for (const auto& row : rows) {
        open("[" + selected + "] tail");
        select(selected);
        run(row.command);
        EXPECT_EQ(shown.text(), std::string("[") + row.converted + "] tail") << row.command;
        EXPECT_EQ(current().UNDOSTACK.back().Addtext, row.converted) << row.command;
        run("mnuundo1_click");
        EXPECT_EQ(shown.text(), "[" + selected + "] tail") << row.command;
    }
    // The selection has to be set by the new length of 15 bytes; 18 would reach past the text into
    // the "]".
    open("[" + selected + "]");
    select(selected);
    run("mnuchica_toggle_click");
    EXPECT_EQ(shown.selected_text(), "\xC3\x89LAN I k AFTER") << "the toggled text stays selected";
}

TEST_F(format_commands_test, a_case_command_without_a_selection_changes_nothing) {
    for (const char* command : {"mnuchangecase_uppercase_click", "mnuchangecase_propercase_click",
                                "mnuchica_sentence_click", "mnuchica_toggle_click"}) {
        open("ab|cd");
        run(command);
        EXPECT_EQ(shown.text(), "abcd") << command;
        EXPECT_FALSE(current().modified_without_save) << command;
        // Undo is run as well, so a step recorded for the empty selection would show if it altered
        // the text.
        run("mnuundo1_click");
        EXPECT_EQ(shown.text(), "abcd") << command;
    }
}

// The word reaches from the space before the caret to the next space, so "=X>" is lowered along
// with "CLASS", and the caret ends at the word's start. With the caret directly behind a space or
// at the start of the text there is no word before it, and the text stays.
TEST_F(format_commands_test, word_lower_case_without_a_selection_converts_the_word_around_the_caret) {
    const struct {
        const char* text;
        const char* converted;
        std::size_t caret;
    } rows[] = {
        {"<P CLA|SS=X>", "<P class=x>", 3},
        {"ONE TW|O", "ONE two", 4},
        {"AB|", "ab", 0},
        {"<P |CLASS>", "<P CLASS>", 3},
        {"|ABC", "ABC", 0},
    };
    for (const auto& row : rows) {
        open(row.text);
        run("mnuchica_lower_click");
        EXPECT_EQ(shown.text(), row.converted) << row.text;
        EXPECT_EQ(shown.selection(), (text_range{row.caret, 0})) << row.text;
        // A record is expected only where the conversion changed the text; the last two rows must
        // leave the stack empty.
        EXPECT_EQ(current().UNDOSTACK.size(), std::string(row.converted) != testing::doc(row.text).text ? 1u : 0u)
            << row.text;
    }
}

}  // namespace
}  // namespace dravik
