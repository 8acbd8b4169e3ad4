// The undo and redo stacks of a document, and putting its text back through the editor.
#pragma once

#include <cstddef>

#include "editor/code_window.h"
#include "platform/editor.h"

namespace dravik {

// A push onto a full undo stack drops the oldest record.
inline constexpr std::size_t undo_stack_limit = 20;

// Appends the record to the document's undo stack. A new step makes the undone steps
// meaningless, so the redo stack is emptied. A record of a large change is best moved in.
void push_undo_record(clscodewindow& document, clsundo record);

enum class history_step {
    none,     // the stack was empty: nothing changed
    applied,  // the record's text was put back and the record moved to the other stack
    stale,    // the text at the record's place no longer matches it: the text is left alone
              // and both stacks are emptied, as no stored record can be trusted to fit the text
};

// Replaces the newest step's inserted text by the text it replaced, in the editor that shows
// `document`. Applies only when the editor still holds the inserted text at the record's place.
history_step undo_last_action(clscodewindow& document, editor& shown);
// Re-applies the newest undone step, when the editor still holds the replaced text at its place.
history_step redo_last_action(clscodewindow& document, editor& shown);

}  // namespace dravik
