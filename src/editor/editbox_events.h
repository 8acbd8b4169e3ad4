// The code editor's event handlers, the editing pipeline of every key: key-down, key-press,
// change and key-up in that order, and mouse-up and got-focus. They record one undo step per key
// from what the key really changed, give a typed character the colour of the tag it goes into,
// indent a new line like the caret line, refresh the gutter and the caret status, and call the
// completion list, the property panel, the preview and the macro recorder where they take part.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "editor/editbox_hooks.h"
#include "editor/editor_switches.h"
#include "editor/merged_edit.h"
#include "platform/editor.h"
#include "platform/key_codes.h"
#include "platform/prompts.h"
#include "shared/attribute_parsing.h"
#include "shared/editor_text_mirror.h"
#include "shared/tag_dictionary.h"
#include "shared/tag_recognition.h"

namespace dravik {

// The caption of a key's undo step: "Deleted " and the key's character for Backspace and
// Delete, "Keypress " and the typed text for a key that types.
std::string deleted_caption(int key_code);
std::string keypress_caption(const std::string& typed);
// Whether a key's step is a character typed and nothing more (no selection replaced, no tag
// closed or line indented with it): such a step may join the typing before it.
bool is_plain_typing(const merged_edit& step, std::string_view caption);

struct editbox_services {
    editor& editbox;
    editor_switches& switches;
    const tag_dictionary& tags;
    completion_values& completion;
    tag_attribute_lists& attributes;
    dravik::prompts& prompts;
};

class editbox_events {
public:
    // Watches every edit of `services.editbox`, which must not outlive this object's use.
    explicit editbox_events(editbox_services services, editbox_hooks hooks = {});
    editbox_events(const editbox_events&) = delete;
    editbox_events& operator=(const editbox_events&) = delete;

    // Around one key: its edits between these two become one undo step.
    void key_started();
    void key_finished();

    // No error leaves the handlers. Key-down and key-press report one and let the key go on as
    // far as they had decided; key-up and mouse-up skip a failing step; change stops silently.
    void editbox_KeyDown(editor_key& key);
    void editbox_KeyPress(editor_char& typed);
    void editbox_Change();
    void editbox_KeyUp(const editor_key& key);
    void editbox_MouseUp();
    void editbox_GotFocus();

    // How many tabs begin the line that holds the caret (a line ends only at CR LF here).
    std::size_t count_line_leading_tabs() const;

    editbox_hooks& hooks() { return hooks_; }

private:
    void key_down(editor_key& key);
    void key_press(editor_char& typed);
    void key_up(const editor_key& key);
    void set_typing_colour();
    void list_attribute_names();
    // Runs a handler's work; a failure is told under the handler's name and goes no further.
    template <typename Step>
    void told_on_failure(const char* handler, Step&& step);
    std::size_t caret() const { return editbox_.selection().start; }

    editor& editbox_;
    editor_switches& switches_;
    const tag_dictionary& tags_;
    completion_values& completion_;
    tag_attribute_lists& attributes_;
    dravik::prompts& prompts_;
    editbox_hooks hooks_;
    editor_text_mirror mirror_;
    edit_collector key_edits_;
    std::string key_caption_;
};

}  // namespace dravik
