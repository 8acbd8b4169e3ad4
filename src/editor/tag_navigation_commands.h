// Edit > "Go to Next Tag", "Go to Previous Tag", "Go to Start of Tag", "Go to End of Tag" and
// "Select Tag": the caret jumps from tag to tag, or the element around it is selected.
#pragma once

#include "editor/open_documents.h"
#include "shared/tag_dictionary.h"
#include "shell/command_registry.h"

namespace dravik {

// Registers "mnueditnexttag_click", "mnueditprevioustag_click", "mnustart_click",
// "mnuend_click" and "mnuselecttag_click" on the shown document. The caret goes right after the
// "<" of the tag the finder answers; where it finds none the caret stays. Without a shown
// document they do nothing.
void register_tag_navigation_commands(command_registry& commands, open_documents& documents,
                                      const tag_dictionary& dictionary);

}  // namespace dravik
