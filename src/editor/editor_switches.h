// The values that the code editor's key handling shares with the completion list, the colouring,
// the property panel and the template commands. The application owns one set; a test builds its
// own.
#pragma once

#include <cstdint>

#include "shared/tag_dictionary.h"

namespace dravik {

struct editor_switches {
    // On while code rewrites the text or its colours: key-down, change and key-up then do
    // nothing, and key-press stops after its colour step. The text mirror still follows the text.
    bool suppress_editor_events = false;
    // The tag that enclosed the caret before the last typed character went in; no_tag for none.
    int caret_tag_index = no_tag;
    // From a Ctrl+Space key-down to the next key-up: that key's press and release do no
    // completion work of their own.
    bool ctrl_space_pending = false;
    // Set when the completion list accepts an item; the next key-up of the editor clears it and
    // does nothing else.
    bool skip_next_editor_keyup = false;
    // What the completion list offers: 2 attribute names, 3 attribute values, 4 tag names,
    // 5 nothing (after a ">").
    int autocomplete_mode = 0;
    // The caret offset handed to the property panel before it is refilled.
    std::int32_t property_tag_position = 0;
    // Which editing surface had the focus last; nothing sets editor_has_focus back.
    bool editor_has_focus = false;
    bool design_has_focus = false;
};

}  // namespace dravik
