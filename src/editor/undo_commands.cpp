#include "editor/undo_commands.h"

#include <string>

#include "editor/undo_menu.h"
#include "editor/undo_stacks.h"

namespace dravik {

void push_undo_record(open_documents& documents, clsundo record) {
    if (clscodewindow* shown = documents.shown_document()) push_undo_record(*shown, std::move(record));
    documents.refresh_undo_menu();
}

void undo_last_actions(open_documents& documents, int count) {
    clscodewindow* shown = documents.shown_document();
    if (!shown) return;
    for (int pass = 0; pass < count; ++pass)
        if (undo_last_action(*shown, documents.text_editor()) != history_step::applied) break;
    documents.refresh_undo_menu();
}

void redo_last_action(open_documents& documents) {
    clscodewindow* shown = documents.shown_document();
    if (!shown) return;
    redo_last_action(*shown, documents.text_editor());
    documents.refresh_undo_menu();
}

void mddnuundo_Click(open_documents& documents) {
    const document_hooks& hooks = documents.hooks();
    const bool recording = hooks.macro_recording();
    if (recording) hooks.take_macro_snapshot("mddnuundo");
    const auto caret = static_cast<std::int32_t>(documents.text_editor().selection().start);
    if (recording) hooks.record_macro_step();
    push_undo_record(documents, clsundo{"", "", caret, "mddnuundo"});
}

void register_undo_commands(command_registry& commands, open_documents& documents) {
    for (int steps = 1; steps <= static_cast<int>(undo_menu_entries); ++steps)
        commands.add("mnuundo" + std::to_string(steps) + "_click",
                     [&documents, steps] { undo_last_actions(documents, steps); });
    commands.add("mnuredo_click", [&documents] { redo_last_action(documents); });
    commands.add("mddnuundo_click", [&documents] { mddnuundo_Click(documents); });
}

}  // namespace dravik
