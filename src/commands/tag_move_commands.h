// Edit > "Move Tag Right" and "Move Tag Left": the tag at the caret changes places with its
// neighbour, as one undoable step.
#pragma once

#include "editor/open_documents.h"
#include "shared/tag_dictionary.h"
#include "shell/command_registry.h"

namespace dravik {

// Registers "mnumoveright_click" and "mnumoveleft_click" on the shown document: the move, the
// visible lines coloured again, and, when something moved, one undo record under the menu
// item's caption. Without a shown document they do nothing.
void register_tag_move_commands(command_registry& commands, open_documents& documents,
                                const tag_dictionary& dictionary);

}  // namespace dravik
