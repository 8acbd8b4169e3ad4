// The Frames menu's fixed frameset layouts: the markup of each, built from a short description,
// put in at the frameset point of the page (one layout goes over the selection instead).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "commands/recordable_edit.h"
#include "shell/command_registry.h"

namespace dravik {

enum class frame_name { left, right, top, bottom, main };

// One item of a frameset's body: a frame, or a nested frameset of its own frames.
struct frameset_item {
    const char* nested_attributes;  // null for a lone frame
    std::vector<frame_name> frames;
};

struct frameset_layout {
    const char* name;     // the registered command
    const char* caption;
    const char* outer_attributes;
    std::vector<frameset_item> body;
    bool over_selection;  // goes in place of the selection rather than at the frameset point
};

// The whole markup of a layout, CR LF between its lines, ending with "<noframes></noframes>".
std::string frameset_markup(const frameset_layout& layout);

std::span<const frameset_layout> frameset_layouts();

void register_frameset_commands(command_registry& commands, recordable_edit& edit);

}  // namespace dravik
