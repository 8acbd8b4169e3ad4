// What the code editor's key handling calls in the parts that own the documents, the colouring,
// the gutter and caret status, the completion list, the property panel, the preview and the
// macro recorder. A hook whose owner is not wired in does nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "editor/merged_edit.h"

namespace dravik {

// The completion list `autoclv`, its explanation box `lbltagexp` and the member lists.
struct completion_hooks {
    std::function<bool()> list_visible = [] { return false; };
    // Hides the list alone, or the list and the explanation box.
    std::function<void()> hide_list = [] {};
    std::function<void()> hide_list_and_explanation = [] {};
    // Empties the list and the explanation text.
    std::function<void()> clear_list = [] {};
    // Makes the list visible and brings it to the front, where it was last placed.
    std::function<void()> show_list = [] {};
    // Places the list below the caret without showing it.
    std::function<void()> place_list_at_caret = [] {};
    // Down with the list visible: the list takes the focus and, when it has items and none is
    // selected, selects the first.
    std::function<void()> focus_list = [] {};
    // Ctrl+Space: the list for what stands at the caret.
    std::function<void()> autoc_complete_at_caret = [] {};
    // Enter with the list visible, handed to the list's key-press (`autoclv_KeyPress` with Enter):
    // the list accepts its selected item and records its own undo step.
    std::function<void()> accept_selected_item = [] {};
    std::function<void()> autoc_show_tags = [] {};
    std::function<void(std::int32_t caret, int tag, const std::string& attribute)> autoc_show_values =
        [](std::int32_t, int, const std::string&) {};
    std::function<void(const std::string& name, const std::string& extra, int tag, int slot)> autoc_add_item =
        [](const std::string&, const std::string&, int, int) {};
    std::function<void(std::int32_t caret)> autocomplete_select_matching_item = [](std::int32_t) {};
    // On ">": closes the tag; answers whether it inserted the closing markup itself.
    std::function<bool()> auto_close_tag = [] { return false; };
    // On ".": the members of the script objects and of the document object model.
    std::function<void(const std::string& typed)> autocomplete_javascript_builtin_members = [](const std::string&) {};
    std::function<void(const std::string& typed)> autocomplete_javascript_object_members = [](const std::string&) {};
    std::function<void(const std::string& typed)> autocomplete_dom_members = [](const std::string&) {};
};

struct editbox_hooks {
    // One undo step with its caption on the shown document (nothing when no document is open).
    // The modified mark is not the key handling's: every change of the text sets it.
    std::function<void(const merged_edit& step, const std::string& caption)> push_undo_record =
        [](const merged_edit&, const std::string&) {};
    // The user moved the caret: typing after it is a new undo step.
    std::function<void()> end_typing_run = [] {};
    // Colours the tag the caret is typing into, given the tag it was in at the last typed
    // character; answers the tag's number, -1 outside a known tag.
    std::function<int(std::size_t caret, int caret_tag_index)> colorize_tag_at_caret = [](std::size_t, int) {
        return -1;
    };
    // The gutter and the caret status.
    std::function<void()> drawnumbers = [] {};
    std::function<void()> show_caret_position = [] {};
    // Refills the property panel for the tag at the switches' property_tag_position.
    std::function<void()> fill_properties_panel = [] {};
    // The macro recorder: whether it records, and a typed character for its "Keypress" step.
    std::function<bool()> macro_recording = [] { return false; };
    std::function<void(const std::string& typed)> record_macro_keypress = [](const std::string&) {};
    // The current view (2: code and preview), and the preview following the text.
    std::function<int()> view_mode = [] { return 0; };
    std::function<void()> refresh_split_preview = [] {};
    completion_hooks completion;
};

}  // namespace dravik
