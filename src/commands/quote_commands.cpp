/*
 * Requotes the attribute values of the shown page as one recorded edit, offered under two command
 * names that differ only in the quote character. The macro snapshot is taken before the text
 * changes and the macro step after it.
 */
#include "commands/quote_commands.h"

#include <string>
#include <utility>

#include "commands/attribute_quoting.h"
#include "editor/recorded_edit.h"
#include "editor/undo_commands.h"
#include "shared/text_difference.h"

namespace dravik {

void quote_page_attributes(open_documents& documents, char quote) {
    if (!documents.shown_document()) return;
    const std::string caption = std::string("Quote with ") + quote + " attributes";
    take_macro_snapshot(documents, caption);
    editor& shown = documents.text_editor();
    const std::size_t caret = shown.selection().start;
    text_change change = replace_changed_span(shown, quote_attribute_values(shown.text(), quote));
    shown.set_selection({0, 0});
    documents.hooks().colorize_visible();
    record_macro_step(documents);
    // An empty change has no position of its own, so the record takes the caret read before the
    // selection was reset to 0.
    if (change.removed.empty() && change.inserted.empty()) change.start = caret;
    push_undo_record(documents, undo_step(std::move(change), caption));
}

void register_quote_commands(command_registry& commands, open_documents& documents) {
    commands.add("mnuquote1_click", [&documents] { quote_page_attributes(documents, '"'); });
    commands.add("mnuquote2_click", [&documents] { quote_page_attributes(documents, '\''); });
}

}  // namespace dravik
