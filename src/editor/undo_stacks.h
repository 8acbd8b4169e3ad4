// The undo and redo stacks of a document, and putting its text back through the editor.
#pragma once

#include <chrono>
#include <cstddef>

#include "editor/code_window.h"
#include "platform/editor.h"

namespace dravik {

// A push onto a full undo stack drops the oldest record.
inline constexpr std::size_t undo_stack_limit = 20;
// Typing that pauses this long starts a new step.
inline constexpr std::chrono::milliseconds typing_pause{1000};

// Appends the record to the document's undo stack. A new step makes the undone steps
// meaningless, so the redo stack is emptied. A record of a large change is best moved in.
// Every step but typed characters is its own step and ends a run of typing.
void push_undo_record(clscodewindow& document, clsundo record);

// A typed character's step, made at `now`. Characters typed one after another, each where the
// last one ended, join one step, so the twenty steps the stack keeps are twenty edits, not twenty
// keys. The run ends at a pause of typing_pause, a line break, a caret move by the user
// (end_typing_run) and any other step. The joined step is as exact as each key's was: it replaces
// what the first key replaced by everything typed since.
void push_typed_step(clscodewindow& document, clsundo record, std::chrono::steady_clock::time_point now);
void end_typing_run(clscodewindow& document);

// Where the text stands in its history (see clscodewindow::undo_floor), and whether that is
// where it stood at its last open or save.
std::uint64_t undo_position(const clscodewindow& document);
bool at_saved_position(const clscodewindow& document);
// The text as it stands is what its file holds now.
void mark_saved_position(clscodewindow& document);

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
