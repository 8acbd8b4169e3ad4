/*
 * Covers the path that wrapping commands, the Tags menu and custom tags share: place markup around
 * the selection, set the caret, colour, remember the text, and record an undo entry and a macro
 * step. Most tests run it from a command name or a menu click, and two call the insertion step
 * directly to show what it does alone. The direct calls return where the markup went, what it
 * replaced and what was written, and leave the undo stack to the caller.
 */
#include "commands/recordable_edit.h"

#include "command_fixture.h"
#include "shell/menu_dispatch.h"

namespace dravik::testing {
namespace {

using recordable_edit_test = command_fixture;

TEST_F(recordable_edit_test, bold_wraps_the_selection_colours_only_the_markup_and_undoes) {
    open("say word now");
    select("word");
    run("mnubold_click");
    EXPECT_EQ(text(), "say <b>word</b> now");
    // The word starts at 4, "<b>" adds 3 and the word 4, so the caret is at 11, before "</b>". The
    // coloured range starts at 4 and covers all 3 + 4 + 4 = 11 characters of the insert.
    EXPECT_EQ(caret(), 11u);
    EXPECT_EQ(shown.selection().length, 0u);
    EXPECT_EQ(coloured, (std::vector<text_range>{{4, 11}}));
    EXPECT_EQ(item("mnuundo1"), "Before Bold");
    EXPECT_EQ(macro_log, (std::vector<std::string>{"snapshot Bold", "step"}));
    EXPECT_EQ(focus_count, 1);
    EXPECT_TRUE(current().modified_without_save);
    undo();
    EXPECT_EQ(text(), "say word now");
}

TEST_F(recordable_edit_test, bold_at_a_caret_records_what_it_put_in) {
    open("abcdefghij|XYZ");
    run("mnubold_click");
    EXPECT_EQ(text(), "abcdefghij<b></b>XYZ");
    EXPECT_EQ(caret(), 13u);
    EXPECT_EQ(coloured, (std::vector<text_range>{{10, 7}}));
    ASSERT_EQ(undo_stack().size(), 1u);
    // With nothing selected the replaced text is empty, so undoing amounts to taking out the 7
    // characters at 10.
    EXPECT_EQ(undo_stack().back(), (clsundo{"<b></b>", "", 10, "Bold"}));
    EXPECT_EQ(hand_over.last_inserted_text, "<b></b>");
    EXPECT_EQ(macro_log, (std::vector<std::string>{"snapshot Bold", "step"}));
}

TEST_F(recordable_edit_test, every_wrapping_command_wraps_records_under_its_caption_and_undoes) {
    // Runs over the command table itself, so a row added there is tested without a change here.
    // The expected text, caret and record are computed from the row's own opening, closing and
    // caption.
    for (const tag_wrap_command& row : tag_wrap_commands()) {
        open("x|y");
        select("y");
        run(row.name);
        const std::string inserted = row.wrap.opening + "y" + row.wrap.closing;
        EXPECT_EQ(text(), "x" + inserted) << row.name;
        // The insert starts at 1, after the x; taking off the length of the closing text puts the
        // caret in front of it.
        EXPECT_EQ(caret(), 1 + inserted.size() - row.wrap.closing.size()) << row.name;
        EXPECT_EQ(hand_over.last_inserted_text, inserted) << row.name;
        ASSERT_FALSE(undo_stack().empty()) << row.name;
        EXPECT_EQ(undo_stack().back(), (clsundo{inserted, "y", 1, row.wrap.caption})) << row.name;
        undo();
        EXPECT_EQ(text(), "xy") << row.name;
    }
}

TEST_F(recordable_edit_test, a_tag_without_closing_text_leaves_the_caret_after_the_selection) {
    const struct {
        const char* command;
        const char* caption;
        const char* result;
    } cases[] = {{"mnubreak_click", "Insert Line Break", "<br>abc"},
                 {"mnurule_click", "Insert Ruler", "<hr>abc"},
                 {"mnunbsp_click", "Insert Non-breaking space", "&nbsp;abc"}};
    for (const auto& c : cases) {
        open("abc");
        select("abc");
        run(c.command);
        // With no closing text to stand in front of, the caret rule gives the end of the insert,
        // behind the selected text.
        EXPECT_EQ(text(), c.result) << c.command;
        EXPECT_EQ(caret(), text().size()) << c.command;
        EXPECT_EQ(item("mnuundo1"), std::string("Before ") + c.caption) << c.command;
    }
}

TEST_F(recordable_edit_test, nothing_is_recorded_for_the_macro_while_it_is_off) {
    // The hook is asked whether a macro is being recorded. Answering no must stop the snapshot and
    // the step, but not the edit itself.
    documents->hooks().macro_recording = [] { return false; };
    open("a|b");
    run("mnuitalic_click");
    EXPECT_EQ(text(), "a<i></i>b");
    EXPECT_TRUE(macro_log.empty());
}

TEST_F(recordable_edit_test, the_insertion_step_alone_places_remembers_and_colours_as_told) {
    open("0123456789");
    select("45");
    // With the default options the selection is replaced: "45" goes, "<x>" is written at 4, and
    // the caret follows it to 4 + 3 = 7.
    const placed_markup over = insert_markup(*documents, hand_over, "<x>");
    EXPECT_EQ(text(), "0123<x>6789");
    EXPECT_EQ(over.start, 4u);
    EXPECT_EQ(over.replaced, "45");
    EXPECT_EQ(caret(), 7u);
    EXPECT_EQ(coloured, (std::vector<text_range>{{4, 3}}));

    // A selection is made on purpose to show that a given position overrules it: "!" goes in at 1,
    // nothing is replaced and "<x>" stays. The last insert and the number of colourings show that
    // the two switched-off effects did not happen.
    select("<x>");
    const placed_markup at = insert_markup(*documents, hand_over, "!", {.at = 1, .colour = false, .remember = false});
    EXPECT_EQ(text(), "0!123<x>6789");
    EXPECT_EQ(at.start, 1u);
    EXPECT_EQ(at.replaced, "");
    EXPECT_EQ(caret(), 2u);
    EXPECT_EQ(hand_over.last_inserted_text, "<x>");
    EXPECT_EQ(coloured.size(), 1u);
    // Neither call has recorded an undo entry; that is left to the commands built on this step.
    EXPECT_TRUE(undo_stack().empty());
}

// A text area's two lines, an event script, a comment: whatever line ends a box gives, the page
// gets its own.
TEST_F(recordable_edit_test, the_insertion_step_brings_every_line_end_to_the_pages_own) {
    // LF, CR and CRLF each count as one line end and are written as CRLF, so "\n\n" becomes two of
    // them and an existing CRLF is not doubled.
    const std::pair<const char*, const char*> cases[] = {
        {"<textarea>one\ntwo</textarea>", "<textarea>one\r\ntwo</textarea>"},
        {"a\rb\r\nc\n\nd", "a\r\nb\r\nc\r\n\r\nd"},
        {"\n", "\r\n"},
        {"no line end", "no line end"},
    };
    for (const auto& [markup, written] : cases) {
        open("[]");
        shown.set_selection({1, 0});
        const placed_markup placed = insert_markup(*documents, hand_over, markup);
        EXPECT_EQ(text(), std::string("[") + written + "]") << markup;
        // The answer carries the text as written, not as passed in. An undo record made from the
        // passed form would be too short: "\n" is one character, but two stand in the page.
        EXPECT_EQ(placed.inserted, written) << markup;
        EXPECT_EQ(hand_over.last_inserted_text, written) << markup;
        // The caret is reckoned from the written length, so for "\n" it is at 1 + 2 = 3.
        EXPECT_EQ(caret(), 1 + std::string(written).size()) << markup;
    }
}

TEST_F(recordable_edit_test, the_tags_menu_items_record_through_the_dispatch) {
    std::unique_ptr<tag_dictionary> tags = make_builtin_tag_dictionary();
    custom_tags custom;
    // The dispatcher gets the editing step as a callback, so a menu click ends in the same
    // execute_menu_html_command that a direct call would use.
    menu_dispatcher dispatcher(bars, {commands, *tags, custom, font_choice, ui,
                                      [this](const html_wrap& wrap) { edit->execute_menu_html_command(wrap); }});
    open("abc");
    select("abc");
    menu_bar_model& bar = bars.SmartMenuXP2;
    // The item is found by name and then clicked by its id, so the test does not depend on where
    // it stands in the menu.
    dispatcher.click(menu_bar_id::SmartMenuXP2, bar.id_at(bar.position_of("mnutags_mnuh2")));
    EXPECT_EQ(text(), "<h2>abc</h2>");
    EXPECT_EQ(caret(), 7u);
    EXPECT_EQ(item("mnuundo1"), "Before Insert h2");
    EXPECT_EQ(macro_log, (std::vector<std::string>{"snapshot Insert h2", "step"}));
}

TEST_F(recordable_edit_test, custom_tag_items_skip_entries_without_a_start_and_record) {
    folder.write("configuration/customtags.xml",
                 "<customtags><customtag start=\"div\" end=\"div\"/><customtag start=\"\" end=\"x\"/>"
                 "<customtag start=\"span\" end=\"\"/></customtags>");
    std::unique_ptr<tag_dictionary> tags = make_builtin_tag_dictionary();
    custom_tags custom;
    // The file has to be written before this call reads it and fills the menu; the items clicked
    // below exist only from here on.
    custom.load_custom_tags_menu(folder.path(), bars.SmartMenuXP3);
    menu_dispatcher dispatcher(bars, {commands, *tags, custom, font_choice, ui,
                                      [this](const html_wrap& wrap) { edit->execute_menu_html_command(wrap); }});
    menu_bar_model& bar = bars.SmartMenuXP3;
    EXPECT_EQ(bar.at(bar.position_of("mnu_custom_1")).caption, "div");
    // The entry without a start gets no item and no number, so the third entry of the file is
    // mnu_custom_2. A click on it has to insert span, not the file's second entry.
    EXPECT_EQ(bar.at(bar.position_of("mnu_custom_2")).caption, "span");
    open("abc");
    select("abc");
    dispatcher.click(menu_bar_id::SmartMenuXP3, bar.id_at(bar.position_of("mnu_custom_2")));
    EXPECT_EQ(text(), "<span>abc");
    // Without an end tag the caret goes behind the selection: 6 for "<span>" and 3 for "abc".
    EXPECT_EQ(caret(), 9u);
    EXPECT_EQ(item("mnuundo1"), "Before Insert Tag <span>");
}

TEST_F(recordable_edit_test, without_a_document_no_command_changes_asks_or_records_anything) {
    open("keep");
    ASSERT_TRUE(documents->close_all_documents(true));
    ASSERT_EQ(documents->shown_document(), nullptr);
    // The control's text after closing is taken as the measure, since what it still holds is not
    // the point, just that no command alters it.
    const std::string hidden = text();
    macro_log.clear();
    // Answers are made ready for the comment and label prompts, so a command that went ahead
    // without a document would show as a changed text or a prompt asked.
    comment_answer = "note";
    ui.answer_input("Name");  // would be taken by a prompt that should not show
    for (const char* command : {"mnubold_click", "mnufleft_click", "mnuftb_click", "mnu_css_styletag_click",
                                "mnu_css_external_click", "mnuformfieldset_click", "mnuformlabel_click",
                                "mnucomment_click", "mnufont_click", "mnufontsize_click"}) {
        run(command);
        EXPECT_EQ(text(), hidden) << command;
    }
    // Menu tags reach the edit by this call and not by a command name, so this way in needs its
    // own check.
    edit->execute_menu_html_command({"Insert h1", "<h1>", "</h1>"});
    EXPECT_EQ(text(), hidden);
    EXPECT_TRUE(ui.asked().empty());
    EXPECT_TRUE(macro_log.empty());
    EXPECT_TRUE(coloured.empty());
    EXPECT_EQ(focus_count, 0);
}

}  // namespace
}  // namespace dravik::testing
