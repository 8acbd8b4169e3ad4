// Putting a snippet into the shown document as one edit step, which Undo takes back whole.
#pragma once

#include <string>
#include <string_view>

#include "assist/snippet_expansion.h"
#include "editor/open_documents.h"

namespace dravik {

// The caption of the edit step a snippet insertion records.
inline constexpr std::string_view snippet_undo_caption = "Insert Code Snippet";

// Replaces `range` of the shown document's text by `text`, leaving the caret after it, and records
// the step. Without a shown document nothing happens.
void insert_snippet_text(open_documents& documents, text_range range, std::string_view text);

// Insert Code Snippet on the shown document: the word before the caret is replaced by the snippet
// it names. Answers what was done; with `show_list` the caller offers the names.
snippet_expansion mnusnippet_click(open_documents& documents, const snippet_store& store);

// Enter in the snippet list: the snippet `name` replaces the selection (at the caret when nothing
// is selected); the word before the caret stays. A snippet that cannot be read inserts nothing.
void insert_chosen_snippet(open_documents& documents, const snippet_store& store, std::string_view name);

}  // namespace dravik
