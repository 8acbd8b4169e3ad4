#include "editor/editbox_events.h"

#include <exception>
#include <utility>

namespace dravik {

namespace {

// The character of the Delete key: the control character DEL.
constexpr char delete_character = '\x7f';

bool ctrl_alone(const editor_key& key) { return (key.shift & 7) == shift_mask::control; }

// Keys that move the caret without typing: a run of typing ends at them.
bool moves_the_caret(int key_code) {
    switch (key_code) {
    case key_codes::left: case key_codes::right: case key_codes::up: case key_codes::down:
    case key_codes::home: case key_codes::end: case key_codes::page_up: case key_codes::page_down:
        return true;
    default:
        return false;
    }
}

bool moves_by_lines(int key_code) {
    switch (key_code) {
    case key_codes::down: case key_codes::up: case key_codes::page_down: case key_codes::page_up:
    case key_codes::enter:
        return true;
    default:
        return false;
    }
}

// Runs one step of a handler that goes on past a failing step.
template <typename Step>
void past_failure(Step&& step) {
    try {
        step();
    } catch (...) {  // the step is skipped, the handler goes on
    }
}

}  // namespace

std::string deleted_caption(int key_code) {
    return std::string("Deleted ") + (key_code == key_codes::backspace ? '\b' : delete_character);
}

std::string keypress_caption(const std::string& typed) { return "Keypress " + typed; }

bool is_plain_typing(const merged_edit& step, std::string_view caption) {
    return step.removed.empty() && !step.inserted.empty() && caption == keypress_caption(step.inserted);
}

editbox_events::editbox_events(editbox_services services, editbox_hooks hooks)
    : editbox_(services.editbox),
      switches_(services.switches),
      tags_(services.tags),
      completion_(services.completion),
      attributes_(services.attributes),
      prompts_(services.prompts),
      hooks_(std::move(hooks)),
      mirror_(services.editbox) {
    editbox_.add_edit_listener([this](const text_edit& edit) {
        if (key_edits_.is_open()) key_edits_.take(edit, editbox_);
    });
}

void editbox_events::key_started() {
    key_edits_.begin();
    key_caption_.clear();
}

void editbox_events::key_finished() {
    std::optional<merged_edit> step = key_edits_.finish();
    if (!step) return;
    told_on_failure("editbox_KeyPress", [&] {
        hooks_.push_undo_record(*step, key_caption_.empty() ? keypress_caption("") : key_caption_);
    });
}

template <typename Step>
void editbox_events::told_on_failure(const char* handler, Step&& step) {
    std::string detail;
    try {
        step();
        return;
    } catch (const std::exception& error) {
        detail = error.what();
    } catch (...) {
    }
    std::string message = std::string("Error in sub ") + handler + " !";
    if (!detail.empty()) message += "\n\n" + detail;
    try {
        prompts_.message_box(message, message_buttons::ok, message_icon::warning);
    } catch (...) {  // nothing more can be told; typing goes on
    }
}

// Key-down

void editbox_events::editbox_KeyDown(editor_key& key) {
    if (key.key_code == key_codes::backspace || key.key_code == key_codes::delete_key)
        key_caption_ = deleted_caption(key.key_code);
    told_on_failure("editbox_KeyDown", [&] { key_down(key); });
}

void editbox_events::key_down(editor_key& key) {
    if (moves_the_caret(key.key_code)) hooks_.end_typing_run();
    if (switches_.suppress_editor_events) return;
    const completion_hooks& list = hooks_.completion;
    // Backspace records itself through the key's edits.
    if (key.key_code == key_codes::tab) {
        editbox_.replace_selection("\t");
        key.swallow();
    }
    if (key.key_code == key_codes::space && ctrl_alone(key)) {
        key.swallow();
        switches_.ctrl_space_pending = true;
        list.autoc_complete_at_caret();
        return;
    }
    if (key.key_code == key_codes::space && list.list_visible()) list.hide_list();
    if (key.key_code == key_codes::delete_key || key.key_code == key_codes::space || key.key_code == key_codes::enter) {
        switches_.property_tag_position = static_cast<std::int32_t>(caret());
        hooks_.fill_properties_panel();
    }
    if ((key.key_code == 'C' || key.key_code == 'V' || key.key_code == 'X') && ctrl_alone(key)) key.swallow();
    if (list.list_visible()) {
        if (key.key_code == key_codes::down) {
            key.swallow();
            list.focus_list();
        } else if (key.key_code == key_codes::up) {
            key.swallow();
            return;
        }
    }
    if (key.key_code == key_codes::escape) list.hide_list_and_explanation();
    if (moves_by_lines(key.key_code)) hooks_.drawnumbers();
}

// Key-press

void editbox_events::editbox_KeyPress(editor_char& typed) {
    if (key_caption_.empty()) key_caption_ = keypress_caption(typed.text);
    told_on_failure("editbox_KeyPress", [&] { key_press(typed); });
}

void editbox_events::key_press(editor_char& typed) {
    const completion_hooks& list = hooks_.completion;
    const std::string character = typed.text;
    bool taken_by_list = false;
    if (typed.text == "\r" && list.list_visible()) {
        // The acceptance records its own step; the Enter itself changes nothing.
        key_edits_.abandon();
        taken_by_list = true;
        typed.swallow();
        list.accept_selected_item();
    }
    set_typing_colour();
    if (switches_.suppress_editor_events || switches_.ctrl_space_pending) return;

    if (typed.text == "\r") {
        const std::size_t tabs = count_line_leading_tabs();
        if (tabs > 0) {
            editbox_.replace_selection("\r\n" + std::string(tabs, '\t'));
            typed.swallow();
        }
    }
    // The macro replays the key, so an indented line break is recorded as the Enter it was.
    if (!taken_by_list && hooks_.macro_recording()) hooks_.record_macro_keypress(character);

    const auto at = static_cast<std::ptrdiff_t>(caret());
    switches_.caret_tag_index = find_tag_number_at(mirror_, tags_, completion_, at);
    if (typed.text == ">" && !is_position_in_quotes(at)) {
        switches_.autocomplete_mode = 5;
        list.hide_list_and_explanation();
        if (list.auto_close_tag()) typed.swallow();
    }
    list.place_list_at_caret();
    if (typed.text == "<" && !is_position_in_quotes(at)) {
        list.autoc_show_tags();
        switches_.autocomplete_mode = 4;
        return;
    }
    if (typed.text == ".") {
        list.autocomplete_javascript_builtin_members(".");
        list.autocomplete_javascript_object_members(typed.text);
        list.autocomplete_dom_members(typed.text);
    }
}

// The character about to be typed takes the colour of the tag it goes into; outside a tag it is
// plain. A selection outside a tag keeps its colours.
void editbox_events::set_typing_colour() {
    const int tag = hooks_.colorize_tag_at_caret(caret(), switches_.caret_tag_index);
    if (tag < 0 || tag > text_styles::last_tag) {
        if (editbox_.selection().length == 0) editbox_.set_selection_style(text_styles::plain);
        return;
    }
    editbox_.set_selection_style(switches_.autocomplete_mode == 3 ? text_styles::attribute_value
                                                                  : text_styles::tag(tag));
}

// Change

void editbox_events::editbox_Change() {
    if (switches_.suppress_editor_events) return;
    try {
        if (hooks_.completion.list_visible())
            hooks_.completion.autocomplete_select_matching_item(static_cast<std::int32_t>(caret()));
        if (hooks_.view_mode() == 2) hooks_.refresh_split_preview();
    } catch (...) {  // the change ends at its first failing step
    }
}

// Key-up

void editbox_events::editbox_KeyUp(const editor_key& key) {
    if (switches_.suppress_editor_events) return;
    if (switches_.skip_next_editor_keyup) {
        switches_.skip_next_editor_keyup = false;
        return;
    }
    if (switches_.ctrl_space_pending) {
        switches_.ctrl_space_pending = false;
        return;
    }
    try {
        key_up(key);
    } catch (...) {  // each step goes on past its own failures; this guards the tests between them
    }
}

void editbox_events::key_up(const editor_key& key) {
    if (moves_by_lines(key.key_code)) {
        past_failure([this] { hooks_.drawnumbers(); });
        past_failure([this] { hooks_.show_caret_position(); });
        return;
    }
    past_failure([this] { hooks_.show_caret_position(); });
    const std::size_t at = caret();
    if (at == 0) return;
    const completion_hooks& list = hooks_.completion;
    past_failure([&] {
        if (key.key_code != key_codes::equals || editbox_.bytes_in({at - 1, 1}) != "=") return;
        const auto offset = static_cast<std::int32_t>(at);
        list.autoc_show_values(offset, switches_.caret_tag_index,
                               get_attribute_name_at(attributes_, mirror_, tags_, offset));
        switches_.autocomplete_mode = 3;
    });
    past_failure([&] {
        if (key.key_code == key_codes::space && !list.list_visible()) list_attribute_names();
    });
}

// The attribute names of the tag the space was typed in, in slot order, up to the first empty
// slot and at most 40; a known tag without attributes shows the list empty.
void editbox_events::list_attribute_names() {
    const int tag = switches_.caret_tag_index;
    if (tag == no_tag) return;
    const completion_hooks& list = hooks_.completion;
    switches_.autocomplete_mode = 2;
    list.hide_list_and_explanation();
    list.clear_list();
    if (tag >= 0 && tag < attribute_tag_count) {
        const tag_dictionary::attribute_row& names = tags_.tag_attribute_names[static_cast<std::size_t>(tag)];
        for (int slot = 0; slot < attribute_slot_count - 1 && !names[static_cast<std::size_t>(slot)].empty(); ++slot)
            list.autoc_add_item(names[static_cast<std::size_t>(slot)], "", tag, slot);
    }
    list.show_list();
}

// Mouse and focus

void editbox_events::editbox_MouseUp() {
    past_failure([this] { hooks_.end_typing_run(); });
    past_failure([this] { hooks_.drawnumbers(); });
    past_failure([this] { hooks_.show_caret_position(); });
}

void editbox_events::editbox_GotFocus() {
    switches_.editor_has_focus = true;
    switches_.design_has_focus = false;
}

std::size_t editbox_events::count_line_leading_tabs() const {
    const std::size_t at = std::min(caret(), editbox_.length());
    // The last CR LF wholly before the caret ends the line before the caret's; only the bytes
    // from there to the caret are read.
    std::size_t start = 0;
    for (std::size_t chunk = 256; at >= 2; chunk *= 2) {
        const std::size_t from = at > chunk ? at - chunk : 0;
        const std::size_t cr = editbox_.bytes_in({from, at - from}).rfind("\r\n");
        if (cr != std::string_view::npos) {
            start = from + cr + 2;
            break;
        }
        if (from == 0) break;
    }
    std::size_t tabs = 0;
    while (editbox_.bytes_in({start + tabs, 1}) == "\t") ++tabs;
    return tabs;
}

}  // namespace dravik
