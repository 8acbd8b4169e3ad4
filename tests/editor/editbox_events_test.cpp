/*
 * Tests the editor's key, character, change, mouse and focus handlers by calling them directly on
 * an in-memory editor and comparing the log of hook calls, the text and the shared switches with
 * what is expected. A real keystroke runs key down, key press, the control's own edit and key up.
 * The tests play the control's part themselves with replace_selection where the edit matters. The
 * switches carry state from one handler to the next, such as the caret's tag, the list mode and
 * the requests to ignore a coming event, so the order of calls within a test is part of what it
 * checks.
 */
#include "editor/editbox_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scripted_prompts.h"
#include "support/editor_fixtures.h"

namespace dravik {
namespace {

using testing::doc;

// The handlers over a plain editor, every hook writing what it was asked into `calls`.
class editbox_events_test : public ::testing::Test {
protected:
    // Some hooks only answer from a field the test sets, such as list_visible and view_mode, and
    // leave no entry in calls. The expected lists therefore hold actions, not questions.
    editbox_events_test() {
        const int img = tags->findtag("img");
        // Slots 0 to 2 get fixed names so that the attribute list test can expect src, alt and
        // width in this order with these slot numbers.
        tags->tag_attribute_names[img][0] = "src";
        tags->tag_attribute_names[img][1] = "alt";
        tags->tag_attribute_names[img][2] = "width";
        completion_hooks& list = hooks.completion;
        list.list_visible = [this] { return list_shown; };
        list.hide_list = log("hide_list");
        list.hide_list_and_explanation = log("hide_list_and_explanation");
        list.clear_list = log("clear_list");
        list.show_list = log("show_list");
        list.place_list_at_caret = log("place_list_at_caret");
        list.focus_list = log("focus_list");
        list.autoc_complete_at_caret = log("autoc_complete_at_caret");
        // Unlike the plain log hooks this one also changes the text, which lets the undo test
        // check that an accepted item adds no step of its own to the key's record.
        list.accept_selected_item = [this] {
            calls.push_back("accept_selected_item");
            ed.replace_selection("ITEM");  // the acceptance's own edit
        };
        list.autoc_show_tags = log("autoc_show_tags");
        list.autoc_show_values = [this](std::int32_t caret, int tag, const std::string& attribute) {
            calls.push_back("autoc_show_values " + std::to_string(caret) + " " + std::to_string(tag) + " " + attribute);
        };
        // The second argument is left out of the entry, so the expected lists say nothing about
        // it.
        list.autoc_add_item = [this](const std::string& name, const std::string&, int tag, int slot) {
            calls.push_back("autoc_add_item " + name + " " + std::to_string(tag) + " " + std::to_string(slot));
        };
        list.autocomplete_select_matching_item = [this](std::int32_t caret) {
            calls.push_back("autocomplete_select_matching_item " + std::to_string(caret));
        };
        // The answer decides what happens to the typed character: on true the key press handler
        // swallows the >, on false it lets the control insert it.
        list.auto_close_tag = [this] {
            calls.push_back("auto_close_tag");
            return close_tag;
        };
        list.autocomplete_javascript_builtin_members = log_text("builtin_members");
        list.autocomplete_javascript_object_members = log_text("object_members");
        list.autocomplete_dom_members = log_text("dom_members");
        // The two vectors grow together, so steps[i] and captions[i] describe the same undo
        // record.
        hooks.push_undo_record = [this](const merged_edit& step, const std::string& caption) {
            steps.push_back(step);
            captions.push_back(caption);
        };
        hooks.colorize_tag_at_caret = [this](std::size_t, int) { return tag_at_caret; };
        hooks.drawnumbers = log("drawnumbers");
        hooks.show_caret_position = log("show_caret_position");
        // The switch is read at the moment of the call, so the entry also proves that the handler
        // set property_tag_position before asking for the panel.
        hooks.fill_properties_panel = [this] {
            calls.push_back("fill_properties_panel " + std::to_string(switches.property_tag_position));
        };
        hooks.macro_recording = [this] { return recording; };
        hooks.record_macro_keypress = log_text("record_macro_keypress");
        hooks.view_mode = [this] { return view; };
        hooks.refresh_split_preview = log("refresh_split_preview");
        // Built last, once the hooks above are filled in. A test that replaces a hook afterwards
        // does so through events->hooks().
        events = std::make_unique<editbox_events>(
            editbox_services{ed, switches, *tags, completion, attributes, prompts}, hooks);
    }

    std::function<void()> log(std::string call) {
        return [this, call] { calls.push_back(call); };
    }
    std::function<void(const std::string&)> log_text(std::string call) {
        return [this, call](const std::string& text) { calls.push_back(call + " " + text); };
    }
    // Puts the caret where the bar stands in the marked text. The log is cleared last, so entries
    // from before or during loading do not count. Only calls is reset: the switches, list_shown,
    // steps and captions keep their values, and a test that loads several texts must set them
    // again where they matter.
    void load(std::string_view marked) {
        const testing::marked_text m = doc(marked);
        ed.set_text(m.text);
        ed.set_selection({static_cast<std::size_t>(m.caret), 0});
        calls.clear();
    }
    // Returns the key after the handler has had it, so the caller can see whether it was
    // swallowed. The control's own reaction to a key that was passed on does not happen here.
    editor_key down(int code, int mask = 0) {
        editor_key key{code, mask};
        events->editbox_KeyDown(key);
        return key;
    }
    // Runs only the handler. The character is not inserted unless the handler does it, so a test
    // that needs it in the text follows with replace_selection.
    editor_char press(const std::string& text) {
        editor_char typed{text};
        events->editbox_KeyPress(typed);
        return typed;
    }
    void up(int code, int mask = 0) { events->editbox_KeyUp(editor_key{code, mask}); }
    int tag(const char* name) const { return tags->findtag(name); }

    testing::exact_editor ed;
    editor_switches switches;
    std::unique_ptr<tag_dictionary> tags = make_builtin_tag_dictionary();
    completion_values completion;
    tag_attribute_lists attributes;
    scripted_prompts prompts;
    editbox_hooks hooks;
    // Declared after the editor, switches, dictionary and lists it works on, so it is destroyed
    // before them.
    std::unique_ptr<editbox_events> events;

    std::vector<std::string> calls;
    std::vector<merged_edit> steps;
    std::vector<std::string> captions;
    bool list_shown = false;
    bool close_tag = false;
    bool recording = false;
    int tag_at_caret = -1;
    int view = 0;
};

using calls_list = std::vector<std::string>;

// The count starts after the last CR LF before the caret and runs to the first character that is
// not a tab, even past the caret. In "\t \tx" the space stops it at 1, and in
// "a\r\n\tb\r\n\t\t\tc" only the three tabs of the last line count.
TEST_F(editbox_events_test, count_line_leading_tabs_counts_the_tabs_that_begin_the_caret_line) {
    struct tabs_case {
        const char* text;
        std::size_t tabs;
    };
    const tabs_case cases[] = {
        {"|", 0},
        {"\t\tab|", 2},
        {"x\r\n\t\t|y", 2},
        {"\t|\tx", 2},                 // tabs after the caret count too
        {"\t\t\r\n|", 0},              // the caret starts a new, empty line
        {"\t\r|\n\tx", 1},             // a line end the caret splits does not end the line
        {"\tx\n\t\ty|", 1},            // only CR LF ends a line
        {"a\r\n\tb\r\n\t\t\tc|", 3},
        {"\t \tx|", 1},
    };
    for (const tabs_case& c : cases) {
        load(c.text);
        EXPECT_EQ(events->count_line_leading_tabs(), c.tabs) << c.text;
    }
}

TEST_F(editbox_events_test, key_down_takes_the_keys_it_handles_and_passes_the_rest) {
    struct down_case {
        const char* name;
        int code;
        int mask;
        // Whether the completion list is shown when the key arrives.
        bool list;
        bool swallowed;
        calls_list calls;
    };
    const int ctrl = shift_mask::control;
    // The control mask must stand alone: Ctrl+C is taken, Ctrl+Shift+C is passed on. The shown
    // list changes the arrows, as Down then moves the focus into it and Up is swallowed with no
    // call, while without the list both redraw the line numbers and go on to the control. The 2
    // after fill_properties_panel is the caret's offset in "ab|c".
    const down_case cases[] = {
        {"a letter", 'A', 0, false, false, {}},
        {"Ctrl+C", 'C', ctrl, false, true, {}},
        {"Ctrl+V", 'V', ctrl, false, true, {}},
        {"Ctrl+X", 'X', ctrl, false, true, {}},
        {"Ctrl+Shift+C", 'C', ctrl | shift_mask::shift, false, false, {}},
        {"Ctrl+Space", ' ', ctrl, true, true, {"autoc_complete_at_caret"}},
        {"Space", ' ', 0, false, false, {"fill_properties_panel 2"}},
        {"Space, list shown", ' ', 0, true, false, {"hide_list", "fill_properties_panel 2"}},
        {"Delete", key_codes::delete_key, 0, false, false, {"fill_properties_panel 2"}},
        {"Enter", key_codes::enter, 0, false, false, {"fill_properties_panel 2", "drawnumbers"}},
        {"Down", key_codes::down, 0, false, false, {"drawnumbers"}},
        {"Down, list shown", key_codes::down, 0, true, true, {"focus_list"}},
        {"Up, list shown", key_codes::up, 0, true, true, {}},
        {"Up", key_codes::up, 0, false, false, {"drawnumbers"}},
        {"Page Up", key_codes::page_up, 0, false, false, {"drawnumbers"}},
        {"Page Down", key_codes::page_down, 0, false, false, {"drawnumbers"}},
        {"Left", key_codes::left, 0, false, false, {}},
        {"Esc", key_codes::escape, 0, false, false, {"hide_list_and_explanation"}},
    };
    for (const down_case& c : cases) {
        load("ab|c");
        list_shown = c.list;
        // Ctrl+Space leaves this switch set, and the plain Space row that follows expects it to be
        // false.
        switches.ctrl_space_pending = false;
        const editor_key key = down(c.code, c.mask);
        EXPECT_EQ(key.swallowed, c.swallowed) << c.name;
        EXPECT_EQ(calls, c.calls) << c.name;
        // None of these keys edits the text in key down, not even Delete or Enter, whose edits
        // come later. Tab, which does edit here, has its own test.
        EXPECT_EQ(ed.text(), "abc") << c.name;
        EXPECT_EQ(switches.ctrl_space_pending, c.code == ' ' && c.mask == ctrl) << c.name;
    }
}

// Ranges are start and length: {1, 2} covers "bc" in "abcd", which one tab replaces, leaving the
// caret at 2. The key is swallowed, or the control would act on the tab a second time.
TEST_F(editbox_events_test, tab_replaces_the_selection_by_one_tab_whatever_the_shift_keys) {
    for (int mask : {0, int{shift_mask::shift}, int{shift_mask::control}}) {
        load("a|bcd");
        ed.set_selection({1, 2});
        const editor_key key = down(key_codes::tab, mask);
        EXPECT_TRUE(key.swallowed);
        EXPECT_EQ(ed.text(), "a\td");
        EXPECT_EQ(ed.selection(), (text_range{2, 0}));
    }
}

// The handler sets the style before the character exists, so each caret case presses, inserts and
// then reads the style at the insertion offset. That is 7 after "<table " and 9 after "<img src=".
TEST_F(editbox_events_test, the_typed_character_takes_the_colour_of_the_tag_it_goes_into) {
    load("<table |");
    tag_at_caret = tag("table");
    press("x");
    ed.replace_selection("x");
    EXPECT_EQ(ed.style_at(7), text_styles::tag(tag("table")));

    load("<img src=|");
    tag_at_caret = tag("img");
    // Mode 3 is the one key up sets when it opens the value list after an equals sign. With it the
    // character takes the attribute value style instead of the tag's.
    switches.autocomplete_mode = 3;
    press("x");
    ed.replace_selection("x");
    EXPECT_EQ(ed.style_at(9), text_styles::attribute_value);

    load("<p>x|");
    // The text left of the caret is coloured first, to show that the new character does not
    // inherit the style of its neighbour.
    ed.set_style({0, 4}, text_styles::tag(tag("p")));
    tag_at_caret = -1;
    press("y");
    ed.replace_selection("y");
    EXPECT_EQ(ed.style_at(4), text_styles::plain) << "outside a tag the character is plain";

    load("<p>xyz");
    ed.set_style({3, 3}, 7);
    ed.set_selection({3, 3});
    // No insertion follows, so the check reads the selected "xyz" itself: the press alone must not
    // restyle text that is still there.
    press("q");
    EXPECT_EQ(ed.styles_in({3, 3}), (std::vector<style_number>{7, 7, 7})) << "a selection outside a tag keeps its look";
}

// One switch is set per round, so each is shown to be enough on its own. The colour is still
// applied because that step comes before the check of the switches.
TEST_F(editbox_events_test, suppressed_events_and_a_pending_ctrl_space_stop_the_key_press_after_its_colour) {
    for (bool suppressed : {true, false}) {
        load("<b>|");
        switches.suppress_editor_events = suppressed;
        switches.ctrl_space_pending = !suppressed;
        // A marker value: a "<" that got past the switches would replace it with no_tag.
        switches.caret_tag_index = 5;
        tag_at_caret = tag("b");
        recording = true;
        press("<");
        ed.replace_selection("<");
        EXPECT_EQ(ed.style_at(3), text_styles::tag(tag("b")));
        EXPECT_EQ(calls, calls_list{});
        EXPECT_EQ(switches.caret_tag_index, 5);
    }
    // Cleared so that the suppression alone accounts for what follows.
    switches.ctrl_space_pending = false;
    load("<b>|");
    switches.suppress_editor_events = true;
    EXPECT_FALSE(down(key_codes::tab).swallowed);
    up(' ');
    events->editbox_Change();
    events->editbox_MouseUp();
    EXPECT_EQ(calls, (calls_list{"drawnumbers", "show_caret_position"})) << "only mouse-up ignores the switch";
}

// The handler inserts CR LF and the two tabs itself at offset 3, four characters in all, so the
// caret ends at 7. It must then swallow the Enter, or the control would add a second line break.
TEST_F(editbox_events_test, enter_indents_the_new_line_like_the_caret_line) {
    load("\t\tx|y");
    editor_char enter = press("\r");
    EXPECT_TRUE(enter.swallowed);
    EXPECT_EQ(ed.text(), "\t\tx\r\n\t\ty");
    EXPECT_EQ(ed.selection(), (text_range{7, 0}));

    load("x|");
    enter = press("\r");
    EXPECT_FALSE(enter.swallowed) << "without tabs the control makes its own line break";
    EXPECT_EQ(ed.text(), "x");
}

// The character picks the branch: a letter only places the list, "<" opens the tag list in mode 4,
// ">" hides the list and tries to close the tag in mode 5, and "." asks all three member sources
// in turn.
TEST_F(editbox_events_test, key_press_opens_the_lists_and_closes_tags_by_the_character) {
    load("<table |");
    press("a");
    // tag_at_caret is still -1 here, so the index does not come from the colouring hook's answer.
    EXPECT_EQ(switches.caret_tag_index, tag("table"));
    EXPECT_EQ(calls, calls_list{"place_list_at_caret"});

    load("x|");
    press("<");
    EXPECT_EQ(switches.caret_tag_index, no_tag);
    EXPECT_EQ(switches.autocomplete_mode, 4);
    EXPECT_EQ(calls, (calls_list{"place_list_at_caret", "autoc_show_tags"}));

    load("<p|");
    close_tag = true;
    editor_char closing = press(">");
    EXPECT_TRUE(closing.swallowed) << "the closing markup went in instead";
    EXPECT_EQ(switches.autocomplete_mode, 5);
    EXPECT_EQ(calls, (calls_list{"hide_list_and_explanation", "auto_close_tag", "place_list_at_caret"}));

    load("<br|");
    close_tag = false;
    EXPECT_FALSE(press(">").swallowed);

    load("document|");
    press(".");
    EXPECT_EQ(calls, (calls_list{"place_list_at_caret", "builtin_members .", "object_members .",
                                 "dom_members ."}));
}

// The indented Enter is swallowed, yet it has to be recorded, or a replayed macro would lose the
// line break. The second Enter goes to the shown list and must leave no entry.
TEST_F(editbox_events_test, typed_keys_reach_the_macro_recorder_as_typed) {
    recording = true;
    load("\tx|");
    press("a");
    press("\r");
    list_shown = true;
    press("\r");
    calls_list macro;
    // Placing the list and accepting the item write to calls as well, so the recorder's entries
    // are picked out.
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(macro),
                 [](const std::string& c) { return c.starts_with("record_macro_keypress"); });
    // An indented line break is the Enter that made it; the list's acceptance is no typed key.
    EXPECT_EQ(macro, (calls_list{"record_macro_keypress a", "record_macro_keypress \r"}));
}

// With the list hidden and view 0 a change asks for nothing. Once the list is shown and the view
// is 2, it selects the match for the caret at offset 3 and then refreshes the preview.
TEST_F(editbox_events_test, change_follows_the_list_and_refreshes_the_code_and_preview_view) {
    load("<ta|");
    events->editbox_Change();
    EXPECT_EQ(calls, calls_list{});
    list_shown = true;
    view = 2;
    events->editbox_Change();
    EXPECT_EQ(calls, (calls_list{"autocomplete_select_matching_item 3", "refresh_split_preview"}));

    calls.clear();
    // The failing step comes before the preview refresh, so the empty log shows that the refresh
    // was skipped, and the prompts show that nobody was told.
    events->hooks().completion.autocomplete_select_matching_item = [](std::int32_t) {
        throw std::runtime_error("gone");
    };
    events->editbox_Change();
    EXPECT_EQ(calls, calls_list{}) << "change ends silently at its first failing step";
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(editbox_events_test, key_up_marks_the_document_and_refreshes_gutter_and_status) {
    struct up_case {
        const char* name;
        const char* text;
        int code;
        calls_list calls;
    };
    // The last two rows send the same key code. Only the character before the caret tells "=" from
    // "+", so the handler has to look at the text and not just at the code. An equals sign asks
    // for values even outside a tag.
    const up_case cases[] = {
        {"Left", "ab|c", key_codes::left, {"show_caret_position"}},
        {"Down", "ab|c", key_codes::down, {"drawnumbers", "show_caret_position"}},
        {"Page Up", "ab|c", key_codes::page_up, {"drawnumbers", "show_caret_position"}},
        {"Enter", "ab|c", key_codes::enter, {"drawnumbers", "show_caret_position"}},
        {"a letter at the start", "|abc", 'A', {"show_caret_position"}},
        {"Space outside a tag", "a |", ' ', {"show_caret_position"}},
        {"= outside a tag", "x=|", key_codes::equals, {"show_caret_position",
                                          "autoc_show_values 2 888 888NONE888"}},
        {"+ on the = key", "x+|", key_codes::equals, {"show_caret_position"}},
    };
    for (const up_case& c : cases) {
        load(c.text);
        switches.caret_tag_index = no_tag;
        up(c.code);
        EXPECT_EQ(calls, c.calls) << c.name;
    }
}

// The attribute name is read back from the text before the equals sign, giving "alt" with the
// caret at offset 9.
TEST_F(editbox_events_test, key_up_opens_the_value_list_after_an_equals_sign_in_a_tag) {
    load("<img alt=|>");
    switches.caret_tag_index = tag("img");
    up(key_codes::equals);
    EXPECT_EQ(calls.back(), "autoc_show_values 9 " + std::to_string(tag("img")) + " alt");
    EXPECT_EQ(switches.autocomplete_mode, 3);
}

// The list is hidden and cleared before it is filled, so names from an earlier tag cannot remain.
// The entries arrive in slot order and the list is shown only after the last one.
TEST_F(editbox_events_test, space_in_a_known_tag_lists_its_attributes_in_slot_order) {
    load("<img |");
    switches.caret_tag_index = tag("img");
    up(' ');
    const std::string img = std::to_string(tag("img"));
    EXPECT_EQ(calls, (calls_list{"show_caret_position", "hide_list_and_explanation", "clear_list",
                                 "autoc_add_item src " + img + " 0", "autoc_add_item alt " + img + " 1",
                                 "autoc_add_item width " + img + " 2", "show_list"}));
    EXPECT_EQ(switches.autocomplete_mode, 2);

    // Forty names at most, the forty-first slot never; a tag without attributes shows the list empty.
    for (int slot = 0; slot < attribute_slot_count; ++slot)
        tags->tag_attribute_names[tag("img")][slot] = "a" + std::to_string(slot);
    // The caret tag is still img from the first part, now with a name in each of its slots.
    load("<img |");
    up(' ');
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("autoc_add_item"); }),
              40);
    load("<p |");
    switches.caret_tag_index = tag("p");
    up(' ');
    EXPECT_EQ(calls.back(), "show_list");
    // clear_list directly before show_list means that no item was added in between.
    EXPECT_EQ(calls[calls.size() - 2], "clear_list");

    load("<img |");
    switches.caret_tag_index = tag("img");
    list_shown = true;
    up(' ');
    EXPECT_EQ(calls, (calls_list{"show_caret_position"})) << "a shown list is left alone";
}

// Text and tag are chosen so that a Space would open the attribute list if nothing stopped it. The
// first key up uses up skip_next_editor_keyup and returns before it reaches ctrl_space_pending,
// which then silences the second.
TEST_F(editbox_events_test, the_next_key_up_after_an_acceptance_or_ctrl_space_does_nothing) {
    load("<img |");
    switches.caret_tag_index = tag("img");
    switches.skip_next_editor_keyup = true;
    switches.ctrl_space_pending = true;
    up(key_codes::enter);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(switches.skip_next_editor_keyup);
    EXPECT_TRUE(switches.ctrl_space_pending) << "one key-up clears one switch";
    up(' ');
    EXPECT_TRUE(calls.empty()) << "no attribute list after Ctrl+Space";
    EXPECT_FALSE(switches.ctrl_space_pending);
}

// key_started and key_finished bracket the whole key, and the step is what differs in the text
// between them: offset, removed text, inserted text. Typing "c" after "ab" gives {2, "", "c"}, and
// Backspace then gives {2, "c", ""}.
TEST_F(editbox_events_test, one_step_per_key_from_what_the_key_changed) {
    load("ab|");
    events->key_started();
    press("c");
    ed.replace_selection("c");  // what the control does with the character
    events->key_finished();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0], (merged_edit{2, "", "c"}));
    EXPECT_EQ(captions[0], "Keypress c");

    events->key_started();
    down(key_codes::backspace);
    press("\b");
    ed.set_selection({2, 1});
    ed.replace_selection("");
    events->key_finished();
    EXPECT_EQ(steps.back(), (merged_edit{2, "c", ""}));
    EXPECT_EQ(captions.back(), "Deleted \b");

    events->key_started();
    // Delete sends no key press, so its caption has to come from key down, whereas Backspace also
    // passes through press.
    down(key_codes::delete_key);
    ed.set_selection({0, 1});
    ed.replace_selection("");
    events->key_finished();
    EXPECT_EQ(captions.back(), "Deleted \x7f");

    events->key_started();
    down(key_codes::left);
    events->key_finished();
    EXPECT_EQ(steps.size(), 3u) << "a key that changes nothing records nothing";

    // The deletion left "b" with the caret at 0, so the accepted item goes in front of it. The
    // text does change during this key, yet the count stays at 3, or one undo would be recorded
    // twice.
    list_shown = true;
    events->key_started();
    press("\r");
    events->key_finished();
    EXPECT_EQ(ed.text(), "ITEMb");
    EXPECT_EQ(steps.size(), 3u) << "the list's acceptance records its own step";
}

// Both handlers report a failure by a message that names the handler, and then let the key through
// so that typing is not lost.
TEST_F(editbox_events_test, a_failure_in_key_down_or_key_press_is_told_and_the_key_goes_on) {
    events->hooks().fill_properties_panel = [] { throw std::runtime_error("panel gone"); };
    events->hooks().completion.autoc_show_tags = [] { throw std::runtime_error("list gone"); };
    // One answer is queued for each of the two messages expected below.
    prompts.answer_message(message_answer::ok).answer_message(message_answer::ok);
    load("x|");
    const editor_key key = down(key_codes::delete_key);
    EXPECT_FALSE(key.swallowed);
    const editor_char typed = press("<");
    EXPECT_EQ(typed.text, "<") << "the character is still typed";
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[0].text, "Error in sub editbox_KeyDown !\n\npanel gone");
    EXPECT_EQ(prompts.asked()[1].text, "Error in sub editbox_KeyPress !\n\nlist gone");
}

// Here each step stands alone: the failing line numbers do not keep the caret position or the
// attribute list from following, and no message is shown. The change handler differs, as it stops
// at its first failure.
TEST_F(editbox_events_test, key_up_and_mouse_up_go_on_past_a_failing_step) {
    events->hooks().drawnumbers = [] { throw std::runtime_error("no gutter"); };
    load("<img |");
    switches.caret_tag_index = tag("img");
    up(key_codes::down);
    EXPECT_EQ(calls, calls_list{"show_caret_position"});
    calls.clear();
    up(' ');
    EXPECT_EQ(calls.back(), "show_list");
    calls.clear();
    events->editbox_MouseUp();
    EXPECT_EQ(calls, calls_list{"show_caret_position"});
    EXPECT_TRUE(prompts.asked().empty());
}

// The two focus switches exclude each other here, so taking the focus must also clear the design
// view's, not just set the editor's.
TEST_F(editbox_events_test, got_focus_tells_the_template_commands_the_editor_has_it) {
    switches.design_has_focus = true;
    events->editbox_GotFocus();
    EXPECT_TRUE(switches.editor_has_focus);
    EXPECT_FALSE(switches.design_has_focus);
}

}  // namespace
}  // namespace dravik
