// Edit > "Go to Next Tag" and "Go to Previous Tag": the caret jumps from tag to tag.
#pragma once

#include "platform/editor.h"
#include "shared/tag_dictionary.h"
#include "shell/command_registry.h"

namespace dravik {

// The caret goes right after the "<" of the tag the finder answers; where it finds none the
// caret stays.
void mnueditnexttag_click(editor& ed, const tag_dictionary& dictionary);
void mnueditprevioustag_click(editor& ed, const tag_dictionary& dictionary);

// "mnueditnexttag_click" and "mnueditprevioustag_click" on `ed`.
void register_tag_navigation_commands(command_registry& commands, editor& ed, const tag_dictionary& dictionary);

}  // namespace dravik
