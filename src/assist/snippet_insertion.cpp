/*
 * Carries out a planned or chosen snippet as one replacement in the shown document's editor,
 * together with one undo record. Both ways in end in insert_snippet_text, so they record the same
 * kind of step.
 */
#include "assist/snippet_insertion.h"

#include "editor/undo_commands.h"

namespace dravik {

void insert_snippet_text(open_documents& documents, text_range range, std::string_view text) {
    if (!documents.shown_document()) return;
    editor& shown = documents.text_editor();
    // The selection is set first because the removed text and the start offset are read from it,
    // and both must be read before the replacement.
    shown.set_selection(range);
    clsundo record;
    record.DelText = shown.selected_text();
    record.Addtext = std::string(text);
    record.ebStart = static_cast<std::int32_t>(shown.selection().start);
    record.comcaption = std::string(snippet_undo_caption);
    shown.replace_selection(text);
    // Replacing nothing by nothing is no step.
    if (!record.DelText.empty() || !record.Addtext.empty()) push_undo_record(documents, record);
}

snippet_expansion mnusnippet_click(open_documents& documents, const snippet_store& store) {
    if (!documents.shown_document()) return {};
    const editor& shown = documents.text_editor();
    snippet_expansion plan = plan_snippet_expansion(shown.text(), shown.selection().start, store);
    // Only an insert plan changes the document; other plans go back to the caller as they are.
    if (plan.what == snippet_expansion::action::insert) insert_snippet_text(documents, plan.replaced, plan.text);
    return plan;
}

void insert_chosen_snippet(open_documents& documents, const snippet_store& store, std::string_view name) {
    if (!documents.shown_document()) return;
    if (std::optional<std::string> text = store.read(name))
        insert_snippet_text(documents, documents.text_editor().selection(), *text);
}

}  // namespace dravik
