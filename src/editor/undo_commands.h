// Recording edit steps for the shown document, and the Undo and Redo commands of the Edit menu.
#pragma once

#include <string>
#include <string_view>

#include "editor/open_documents.h"
#include "editor/undo_record.h"
#include "shell/command_registry.h"

namespace dravik {

// The last two steps of every command that changes the text: the step goes onto the shown
// document's undo stack and the Undo and Redo items name it. Without a shown document nothing
// is recorded.
void push_undo_record(open_documents& documents, clsundo record);
// A typed character's step, which joins the run of typing before it (see push_typed_step).
void push_typed_record(open_documents& documents, clsundo record);
// The user moved the caret: the next typed character starts a step of its own.
void end_typing_run(open_documents& documents);
// The same for a change found by comparing the shown text with `before`, the text the change
// began from; nothing is recorded when the two are the same.
void push_change_since(open_documents& documents, std::string_view before, std::string caption);

// Undoes up to `count` of the shown document's newest steps, stopping at an empty stack or at
// a step that no longer fits the text. Undone or redone back to the text of its last save, a
// page is no longer modified.
void undo_last_actions(open_documents& documents, int count);
void redo_last_action(open_documents& documents);

// The recording steps of a command around no change: a step that inserted and removed nothing.
void mddnuundo_Click(open_documents& documents);

// "mnuundo1_click" to "mnuundo8_click", "mnuredo_click" and "mddnuundo_click".
void register_undo_commands(command_registry& commands, open_documents& documents);

}  // namespace dravik
