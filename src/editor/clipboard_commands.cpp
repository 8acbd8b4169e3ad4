#include "editor/clipboard_commands.h"

#include "editor/command_table.h"
#include "editor/recorded_edit.h"
#include "editor/undo_commands.h"
#include "shared/text_files.h"

namespace dravik {

void clipboard_commands::copy_selection(bool empty_first) {
    take_macro_snapshot(s_.documents, "Copy");
    if (empty_first) s_.clipboard.clear();
    s_.clipboard.set_text(shown().selected_text());
    record_macro_step(s_.documents);
}

void clipboard_commands::mnueditcopy_Click() { copy_selection(false); }

void clipboard_commands::mnucopy_Click() {
    copy_selection(true);
    push_undo_record(s_.documents, undo_step(shown().selection().start, "", "", "Copy"));
}

void clipboard_commands::cut_selection(bool empty_first) {
    take_macro_snapshot(s_.documents, "Cut");
    const text_range selection = shown().selection();
    const std::string removed = shown().selected_text();
    if (empty_first) s_.clipboard.clear();
    s_.clipboard.set_text(removed);
    record_macro_step(s_.documents);
    push_undo_record(s_.documents, undo_step(selection.start, "", removed, "Cut"));
    if (selection.length > 0) shown().replace_selection("");
}

void clipboard_commands::mnueditcut_Click() { cut_selection(false); }

void clipboard_commands::mnucut_Click() { cut_selection(true); }

void clipboard_commands::mnueditclear_Click() {
    take_macro_snapshot(s_.documents, "Clear");
    const text_range selection = shown().selection();
    const std::string removed = shown().selected_text();
    if (selection.length > 0) shown().replace_selection("");
    record_macro_step(s_.documents);
    push_undo_record(s_.documents, undo_step(selection.start, "", removed, "Clear"));
}

std::pair<std::size_t, std::string> clipboard_commands::paste_clipboard() {
    const std::size_t start = shown().selection().start;
    std::string pasted = with_crlf_line_ends(s_.clipboard.text());
    if (!pasted.empty() || shown().selection().length > 0) shown().replace_selection(pasted);
    return {start, std::move(pasted)};
}

void clipboard_commands::mnueditpaste_Click() {
    take_macro_snapshot(s_.documents, "Paste");
    const std::string replaced = shown().selected_text();
    const auto [start, pasted] = paste_clipboard();
    s_.documents.hooks().set_color_syntax_range(start, start + pasted.size());
    record_macro_step(s_.documents);
    push_undo_record(s_.documents, undo_step(start, pasted, replaced, "Paste"));
}

void clipboard_commands::mnupaste_Click() {
    take_macro_snapshot(s_.documents, "Paste");
    const std::string replaced = shown().selected_text();
    const auto [start, pasted] = paste_clipboard();
    record_macro_step(s_.documents);
    push_undo_record(s_.documents, undo_step(start, pasted, replaced, "Paste"));
}

void clipboard_commands::mnuselall_Click() { shown().set_selection({0, shown().length()}); }

void clipboard_commands::mnueditcopyprivate_Click() {
    s_.saved_slots.CLIPBOARD_MODE = 0;
    if (const std::optional<int> slot = s_.slot_dialog.choose_slot(s_.saved_slots))
        s_.saved_slots.store(*slot, shown().selected_rich_text());
    s_.documents.refresh_undo_menu();
}

void clipboard_commands::mnueditpasteprivate_Click() {
    s_.saved_slots.CLIPBOARD_MODE = 1;
    const std::optional<int> slot = s_.slot_dialog.choose_slot(s_.saved_slots);
    if (!slot) return;
    // The dialog changes nothing, so the snapshot taken after it is the one from before the paste.
    take_macro_snapshot(s_.documents, "Paste");
    const std::size_t start = shown().selection().start;
    const std::string replaced = shown().selected_text();
    const rich_text& content = s_.saved_slots.slot(*slot);
    shown().replace_selection(content);
    s_.saved_slots.PASTED_TEXT = content.text;
    record_macro_step(s_.documents);
    push_undo_record(s_.documents, undo_step(start, content.text, replaced, "Paste from Private Clipboard"));
}

void clipboard_commands::register_in(command_registry& commands) {
    static constexpr command_row<clipboard_commands> rows[] = {
        {"mnueditcopy_click", &clipboard_commands::mnueditcopy_Click},
        {"mnueditpaste_click", &clipboard_commands::mnueditpaste_Click},
        {"mnueditcut_click", &clipboard_commands::mnueditcut_Click},
        {"mnueditclear_click", &clipboard_commands::mnueditclear_Click},
        {"mnueditcopyprivate_click", &clipboard_commands::mnueditcopyprivate_Click},
        {"mnueditpasteprivate_click", &clipboard_commands::mnueditpasteprivate_Click},
        {"mnuselall_click", &clipboard_commands::mnuselall_Click},
        {"mnucopy_click", &clipboard_commands::mnucopy_Click},
        {"mnucut_click", &clipboard_commands::mnucut_Click},
        {"mnupaste_click", &clipboard_commands::mnupaste_Click},
    };
    register_commands<clipboard_commands>(commands, *this, rows);
}

}  // namespace dravik
