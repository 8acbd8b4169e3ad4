#include "editor/undo_commands.h"

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "editor/recorded_edit.h"
#include "editor/undo_menu.h"
#include "editor/undo_stacks.h"
#include "shared/kept_bytes.h"
#include "shared/page_title.h"

namespace dravik {

void push_undo_record(open_documents& documents, clsundo record) {
    // A command records the text it put in, where the editor put a kept byte of another page in
    // as its character: the step holds what the page holds, or Undo would find it stale.
    if (const std::optional<std::string> admitted = kept_bytes_of_elsewhere_as_characters(record.DelText, record.Addtext))
        if (record.ebStart >= 0 &&
            documents.text_editor().bytes_in({static_cast<std::size_t>(record.ebStart), admitted->size()}) == *admitted)
            record.Addtext = *admitted;
    if (clscodewindow* shown = documents.shown_document()) push_undo_record(*shown, std::move(record));
    documents.refresh_undo_menu();
}

void push_typed_record(open_documents& documents, clsundo record) {
    if (clscodewindow* shown = documents.shown_document())
        push_typed_step(*shown, std::move(record), std::chrono::steady_clock::now());
    documents.refresh_undo_menu();
}

void end_typing_run(open_documents& documents) {
    if (clscodewindow* shown = documents.shown_document()) end_typing_run(*shown);
}

void push_change_since(open_documents& documents, std::string_view before, std::string caption) {
    text_change change = change_between(before, documents.text_editor().text());
    if (change.removed.empty() && change.inserted.empty()) return;
    push_undo_record(documents, undo_step(std::move(change), std::move(caption)));
}

namespace {

// A step taken back or again may have been the page title's: the title box shows what the page
// now holds. The modified mark of a page with a file follows the text's place in its history; a
// page never saved keeps its mark, as its text is on no disk.
void show_title_after_step(open_documents& documents, clscodewindow& shown, history_step step) {
    if (step == history_step::none) return;
    if (!shown.new_doc) shown.modified_without_save = !at_saved_position(shown);
    if (step == history_step::applied)
        documents.hooks().show_page_title(get_document_title(documents.text_editor().text()));
}

}  // namespace

void undo_last_actions(open_documents& documents, int count) {
    clscodewindow* shown = documents.shown_document();
    if (!shown) return;
    history_step last = history_step::none;
    for (int pass = 0; pass < count; ++pass) {
        const history_step step = undo_last_action(*shown, documents.text_editor());
        if (step != history_step::none) last = step;
        if (step != history_step::applied) break;
    }
    show_title_after_step(documents, *shown, last);
    documents.refresh_undo_menu();
}

void redo_last_action(open_documents& documents) {
    clscodewindow* shown = documents.shown_document();
    if (!shown) return;
    show_title_after_step(documents, *shown, redo_last_action(*shown, documents.text_editor()));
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
