/*
 * Runs the clipboard menu commands by name on a page in the fixture's editor, then checks the page
 * text, the selection, the clipboard, the undo records and the macro log against each other. A
 * page is opened from a string in which "|" marks the caret and is not part of the text. Ranges
 * are an offset and a length. The private commands also draw their slot number from a queue of
 * dialog answers, which must be filled before the command runs. Several tests finish by running
 * the undo command, which shows that the record pushed by the command really reverses it.
 */
#include "editor/clipboard_commands.h"

#include <gtest/gtest.h>

#include "editing_fixture.h"

namespace dravik {
namespace {

struct clipboard_commands_test : testing::editing_fixture {
    // Gives the bytes of `part` (its first occurrence) the style `style`.
    void colour(std::string_view part, style_number style) {
        // `part` has to occur in the shown text: find would otherwise return npos, which is no
        // usable offset.
        shown.set_style({shown.text().find(part), part.size()}, style);
    }
};

TEST_F(clipboard_commands_test, cut_puts_the_selection_on_the_clipboard_and_undo_brings_it_back) {
    open("hello world");
    select("world");
    run("mnueditcut_click");
    EXPECT_EQ(clipboard.text(), "world");
    EXPECT_EQ(shown.text(), "hello ");
    // "hello " is 6 bytes long, so the caret stands where the cut word began, with nothing
    // selected.
    EXPECT_EQ(shown.selection(), (text_range{6, 0}));
    EXPECT_EQ(item("mnuundo1"), "Before Cut");
    EXPECT_TRUE(current().modified_without_save);

    run("mnuundo1_click");
    EXPECT_EQ(shown.text(), "hello world");
}

TEST_F(clipboard_commands_test, copy_leaves_text_and_history_alone) {
    open("hello world");
    select("hello");
    run("mnueditcopy_click");
    EXPECT_EQ(clipboard.text(), "hello");
    EXPECT_EQ(shown.text(), "hello world");
    EXPECT_EQ(shown.selection(), (text_range{0, 5}));
    // This copy pushes no undo record, unlike mnucopy_click further down, which pushes an empty
    // one.
    EXPECT_TRUE(current().UNDOSTACK.empty());
    EXPECT_FALSE(current().modified_without_save);
}

TEST_F(clipboard_commands_test, clear_deletes_without_touching_the_clipboard_and_undo_restores) {
    open("hello world");
    // The clipboard is filled beforehand so that a Clear which wrote to it would be noticed.
    clipboard.set_text("kept");
    select(" world");
    run("mnueditclear_click");
    EXPECT_EQ(shown.text(), "hello");
    EXPECT_EQ(clipboard.text(), "kept");
    EXPECT_EQ(item("mnuundo1"), "Before Clear");
    EXPECT_TRUE(current().modified_without_save);
    run("mnuundo1_click");
    EXPECT_EQ(shown.text(), "hello world");
}

TEST_F(clipboard_commands_test, cut_and_clear_of_nothing_record_a_step_whose_undo_changes_nothing) {
    for (const char* command : {"mnueditcut_click", "mnueditclear_click"}) {
        open("ab|cd");
        clipboard.set_text("old");
        run(command);
        // The std::string makes this a comparison of characters; two const char* would be compared
        // by address.
        EXPECT_EQ(clipboard.text(), command == std::string("mnueditcut_click") ? "" : "old")
            << command << ": Cut of nothing puts an empty text on the clipboard";
        EXPECT_EQ(shown.text(), "abcd") << command;
        // A record is pushed even though no text was removed, so undoing it has to be harmless.
        // The count of 1 in both rounds also shows that each opened page starts with a history of
        // its own.
        EXPECT_EQ(current().UNDOSTACK.size(), 1u) << command;
        run("mnuundo1_click");
        EXPECT_EQ(shown.text(), "abcd") << command;
    }
}

TEST_F(clipboard_commands_test, paste_replaces_the_selection_and_colours_exactly_the_pasted_bytes) {
    open("<p>old</p>");
    select("old");
    clipboard.set_text("<b>x</b>");
    run("mnueditpaste_click");
    EXPECT_EQ(shown.text(), "<p><b>x</b></p>");
    // "<p>" takes 3 bytes and the pasted text 8, so the coloured range is {3, 8} and the caret
    // ends at 3 + 8 = 11.
    EXPECT_EQ(coloured, (std::vector<text_range>{{3, 8}}));
    EXPECT_EQ(shown.selection(), (text_range{11, 0}));
    // The record's fields are the text added, the text removed, the offset and the caption. Undo
    // needs the first three to take out the 8 bytes at 3 and put "old" back.
    EXPECT_EQ(current().UNDOSTACK.back(), (clsundo{"<b>x</b>", "old", 3, "Paste"}));
    EXPECT_TRUE(current().modified_without_save);
    run("mnuundo1_click");
    EXPECT_EQ(shown.text(), "<p>old</p>");
}

TEST_F(clipboard_commands_test, pasted_line_ends_become_cr_lf) {
    open("a|b");
    // One line end of each kind: LF, CR LF and a lone CR. The 19 bytes here become 21 in the page,
    // because the LF and the CR each gain a byte while the CR LF stays as it is.
    clipboard.set_text("one\ntwo\r\nthree\rfour");
    run("mnueditpaste_click");
    EXPECT_EQ(shown.text(), "aone\r\ntwo\r\nthree\r\nfourb");
    EXPECT_EQ(coloured, (std::vector<text_range>{{1, 21}}));
    // The record has to describe the 21 bytes that went into the page, not the 19 on the
    // clipboard, or undo would not fit the text.
    EXPECT_EQ(current().UNDOSTACK.back().Addtext, "one\r\ntwo\r\nthree\r\nfour");
    run("mnuundo1_click");
    EXPECT_EQ(shown.text(), "ab");
}

TEST_F(clipboard_commands_test, paste_of_an_empty_clipboard_deletes_the_selection_and_records_it) {
    open("abcd");
    select("bc");
    // Nothing was put on the clipboard in this test, so the command finds it empty and the paste
    // amounts to a deletion.
    run("mnueditpaste_click");
    EXPECT_EQ(shown.text(), "ad");
    EXPECT_EQ(current().UNDOSTACK.back(), (clsundo{"", "bc", 1, "Paste"}));
}

TEST_F(clipboard_commands_test, select_all_selects_from_the_first_byte_to_the_last) {
    // The caret starts behind the last byte, so the selection must reach back over the line end to
    // offset 0: 10 bytes in all.
    open("<p>\r\nx</p>|");
    run("mnuselall_click");
    EXPECT_EQ(shown.selection(), (text_range{0, shown.length()}));
    EXPECT_TRUE(current().UNDOSTACK.empty());
}

TEST_F(clipboard_commands_test, the_older_commands_empty_the_clipboard_and_the_older_paste_does_not_colour) {
    open("hello world");
    select("hello");
    run("mnucopy_click");
    EXPECT_EQ(clipboard.text(), "hello");
    EXPECT_EQ(shown.text(), "hello world");
    // The older copy pushes a record with no text in it. It counts as a step, which is why three
    // undos are needed below for two changes.
    EXPECT_EQ(current().UNDOSTACK.back(), (clsundo{"", "", 0, "Copy"}));

    select(" world");
    run("mnucut_click");
    EXPECT_EQ(clipboard.text(), " world");
    EXPECT_EQ(shown.text(), "hello");
    EXPECT_EQ(current().UNDOSTACK.back(), (clsundo{"", " world", 5, "Cut"}));

    // With the caret at 0 and nothing selected, the paste goes in front of "hello" and its record
    // has no removed text.
    shown.set_selection({0, 0});
    clipboard.set_text("x\ny");
    run("mnupaste_click");
    EXPECT_EQ(shown.text(), "x\r\nyhello");
    EXPECT_TRUE(coloured.empty());
    EXPECT_EQ(current().UNDOSTACK.back(), (clsundo{"x\r\ny", "", 0, "Paste"}));
    // The three undos take back the paste, then the cut, then the empty copy record, which changes
    // nothing.
    run("mnuundo1_click");
    run("mnuundo1_click");
    run("mnuundo1_click");
    EXPECT_EQ(shown.text(), "hello world");
}

// The macro recorder sees each command's steps in the order the command takes them: where the
// change falls between the snapshot and the step, and where the undo record is pushed.
TEST_F(clipboard_commands_test, each_command_takes_its_macro_steps_around_its_change_in_order) {
    struct row {
        const char* command;
        std::vector<std::string> steps;  // the macro log, with the text and undo count at the step
    };
    // Cut reports its step while "world" is still in the page; Clear and Paste report theirs after
    // the change. The count is 0 throughout because a record, where there is one, is pushed after
    // the step. In "step hello  0" the first of the two spaces belongs to the text.
    const row rows[] = {
        {"mnueditcopy_click", {"snapshot Copy", "step hello world 0"}},
        {"mnueditcut_click", {"snapshot Cut", "step hello world 0"}},
        {"mnueditclear_click", {"snapshot Clear", "step hello  0"}},
        {"mnueditpaste_click", {"snapshot Paste", "step hello [x] 0"}},
        {"mnucopy_click", {"snapshot Copy", "step hello world 0"}},
        {"mnucut_click", {"snapshot Cut", "step hello world 0"}},
        {"mnupaste_click", {"snapshot Paste", "step hello [x] 0"}},
        {"mnuselall_click", {}},
    };
    // Replaces the hook for this test, so that a step also logs the text and the undo count at
    // that moment; elsewhere the entry is plain "step".
    documents->hooks().record_macro_step = [this] {
        macro_log.push_back("step " + std::string(shown.text()) + " " + std::to_string(current().UNDOSTACK.size()));
    };
    for (const row& r : rows) {
        open("hello world");
        clipboard.set_text("[x]");
        select("world");
        run(r.command);
        // The whole log is compared, so it must start empty in each round and hold nothing from
        // the row before.
        EXPECT_EQ(macro_log, r.steps) << r.command;
    }
}

TEST_F(clipboard_commands_test, a_coloured_selection_comes_back_from_its_slot_in_another_document) {
    open("<b>bold</b> and plain");
    // Two different styles inside the selection, so that a slot which kept the bytes but lost or
    // merged their styles would fail the comparison below.
    colour("<b>", 7);
    colour("</b>", 7);
    colour("bold", 2);
    select("<b>bold</b>");
    const rich_text copied = shown.selected_rich_text();
    slot_dialog.answers = {3};
    run("mnueditcopyprivate_click");
    EXPECT_EQ(shown.text(), "<b>bold</b> and plain");
    EXPECT_TRUE(current().UNDOSTACK.empty());
    EXPECT_TRUE(macro_log.empty()) << "copying to a slot is no step";

    open("xx|yy");
    slot_dialog.answers = {3};
    run("mnueditpasteprivate_click");
    EXPECT_EQ(shown.text(), "xx<b>bold</b>yy");
    // The paste starts at 2, right behind "xx", and covers the 11 bytes of "<b>bold</b>".
    EXPECT_EQ(shown.rich_text_in({2, copied.text.size()}), copied);
    EXPECT_TRUE(coloured.empty()) << "the slot keeps its own look";
    EXPECT_EQ(saved_slots.PASTED_TEXT, "<b>bold</b>");
    EXPECT_EQ(item("mnuundo1"), "Before Paste from Private Clipboard");
    EXPECT_EQ(macro_log, (std::vector<std::string>{"snapshot Paste", "step"}));
    EXPECT_TRUE(current().modified_without_save);
    EXPECT_EQ(slot_dialog.captions, (std::vector<std::string>{"Copy to Clipboard", "Paste from Clipboard"}));

    run("mnuundo1_click");
    EXPECT_EQ(shown.text(), "xxyy");
}

TEST_F(clipboard_commands_test, a_cancelled_private_paste_changes_and_records_nothing) {
    open("ab|cd");
    select("bc");
    // An empty answer stands for a cancelled dialog. The selection must survive it, since the
    // command may replace "bc" only once a slot is chosen.
    slot_dialog.answers = {std::nullopt};
    run("mnueditpasteprivate_click");
    EXPECT_EQ(shown.text(), "abcd");
    EXPECT_EQ(shown.selection(), (text_range{1, 2}));
    EXPECT_TRUE(current().UNDOSTACK.empty());
    EXPECT_TRUE(current().REDOSTACK.empty());
    EXPECT_FALSE(current().modified_without_save);
    EXPECT_TRUE(macro_log.empty());
}

TEST_F(clipboard_commands_test, a_slot_never_filled_replaces_the_selection_by_nothing_and_records_it) {
    open("abcd");
    select("bc");
    // Nothing was copied into slot 5, which is not the same as cancelling: the paste goes ahead
    // with empty text, removes "bc" and records it.
    slot_dialog.answers = {5};
    run("mnueditpasteprivate_click");
    EXPECT_EQ(shown.text(), "ad");
    EXPECT_EQ(current().UNDOSTACK.back(), (clsundo{"", "bc", 1, "Paste from Private Clipboard"}));
    run("mnuundo1_click");
    EXPECT_EQ(shown.text(), "abcd");
}

TEST_F(clipboard_commands_test, copying_into_a_filled_slot_replaces_its_content) {
    open("first second");
    select("first");
    // One answer for each dialog: two copies into slot 2 and the paste out of it.
    slot_dialog.answers = {2, 2, 2};
    run("mnueditcopyprivate_click");
    select("second");
    run("mnueditcopyprivate_click");
    // Drops the selection of "second", which the paste would otherwise replace instead of
    // inserting in front of "first".
    shown.set_selection({0, 0});
    run("mnueditpasteprivate_click");
    EXPECT_EQ(shown.text(), "secondfirst second");
}

}  // namespace
}  // namespace dravik
