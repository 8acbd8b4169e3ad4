/*
 * Edits and checks the template markers in the shown document. The editing commands follow one
 * order: take the macro snapshot, remember the caret and the text, change the editor, record the
 * macro step, then let push_change compare the old text with the new for a single undo record.
 * Once a snapshot is taken, every way out passes record_macro_step, early returns included.
 * Marking a region also waits on the name prompt, whose answer arrives through the shared
 * hand-over values.
 */
#include "templates/ui/template_region_commands.h"

#include <array>
#include <utility>

#include "editor/command_table.h"
#include "editor/recorded_edit.h"
#include "editor/undo_commands.h"
#include "shared/text_difference.h"
#include "shared/text_highlight.h"
#include "templates/region_at.h"
#include "templates/template_syntax_check.h"
#include "templates/ui/templ_ins_editable.h"

namespace dravik {

template_region_commands::template_region_commands(template_region_services services, command_registry& commands)
    : services_(std::move(services)) {
    using self = template_region_commands;
    // Ties each command name to its handler. The handlers are member functions run on this object,
    // so it must outlive any call the registry makes.
    static constexpr command_row<self> rows[] = {
        {"mnuedittempl_click", &self::mnuedittempl_click},
        {"mnuopttempl_click", &self::mnuopttempl_click},
        {"mnureptempl_click", &self::mnureptempl_click},
        {"mnuremtempl_click", &self::mnuremtempl_click},
        {"mnurepentryafter_click", &self::mnurepentryafter_click},
        {"mnurepentrybefore_click", &self::mnurepentrybefore_click},
        {"mnurepentrybegining_click", &self::mnurepentrybegining_click},
        {"mnurepentryend_click", &self::mnurepentryend_click},
        {"mnuchecktemplsyntax_click", &self::mnuchecktemplsyntax_click},
    };
    register_commands<self>(commands, *this, rows);
}

void template_region_commands::mnuedittempl_click() {
    mark_region(region_kind::editable, "Insert Editable Template region");
}
void template_region_commands::mnuopttempl_click() { mark_region(region_kind::optional, "mnuopttempl"); }
void template_region_commands::mnureptempl_click() { mark_region(region_kind::repeated, "Insert Repeated Region"); }

// Must run after the edits, since it compares before with the text the editor holds now. With no
// difference there is no place to take from the comparison, so the caret supplies it.
void template_region_commands::push_change(const std::string& before, std::size_t caret, const std::string& caption) {
    text_change change = change_between(before, shown().text());
    if (change.removed.empty() && change.inserted.empty()) change.start = caret;
    push_undo_record(services_.documents, undo_step(std::move(change), caption));
}

void template_region_commands::mark_region(region_kind kind, const std::string& caption) {
    open_documents& documents = services_.documents;
    if (!documents.shown_document()) return;
    // The same caption names the macro snapshot here and the undo record at the end.
    take_macro_snapshot(documents, caption);
    const std::size_t caret = shown().selection().start;
    const std::string before(shown().text());
    {
        // The block keeps the lock for the prompt and the insertions together and lets go of it
        // before the macro step is recorded.
        scoped_window_update_lock hold(services_.redraw, services_.owner);
        (new templ_ins_editable(services_.owner, services_.look(), services_.hand_over, services_.prompts))
            ->show_and_wait();
        // The prompt deletes itself on closing, so its answer is read from the hand-over values.
        // On cancel, or without the editor focus switch, no marker goes in, but the macro step and
        // an undo record still follow.
        const std::string name = services_.hand_over.dialog_answer;
        if (name != cancel_answer && services_.switches.editor_has_focus) {
            // The main window takes input while the prompt is up: the selection is read afresh.
            const text_range selected = shown().selection();
            const marked_region marked = mark_template_region(kind, name, selected);
            shown().set_selection({selected.start, 0});
            shown().replace_selection(marked.begin_marker);
            // The begin marker has pushed the selection's end along. For a selection at 10 of
            // length 5 and a begin marker of 20 characters, the end marker goes in at 15 + 20 =
            // 35. An empty selection puts the two markers side by side.
            shown().set_selection({selected.end() + marked.begin_marker.size(), 0});
            shown().replace_selection(marked.end_marker);
            shown().set_selection({marked.caret, 0});
        }
    }
    record_macro_step(documents);
    push_change(before, caret, caption);
}

void template_region_commands::mnuremtempl_click() {
    open_documents& documents = services_.documents;
    if (!documents.shown_document()) return;
    const std::string caption = "Remove from Template";
    take_macro_snapshot(documents, caption);
    const std::size_t caret = shown().selection().start;
    const std::string before(shown().text());
    const marker_removal removal = remove_template_markers(before);
    // Text without markers to remove leaves the editor and its caret alone; push_change then
    // records an empty change at the caret. An incomplete removal still keeps the text it reached,
    // and the error is shown after it.
    if (removal.text != before) {
        replace_changed_span(shown(), removal.text);
        shown().set_selection({0, 0});
    }
    if (!removal.complete) services_.prompts.show("Error while removing template syntax", message_icon::error);
    record_macro_step(documents);
    push_change(before, caret, caption);
}

void template_region_commands::insert_repeat_entry(entry_placement placement) {
    open_documents& documents = services_.documents;
    if (!documents.shown_document()) return;
    const std::string caption = "Insert Repeated Entry";
    take_macro_snapshot(documents, caption);
    const std::size_t caret = shown().selection().start;
    const std::string before(shown().text());
    const auto caret_offset = static_cast<std::int64_t>(caret);
    services_.prompts.message_box(std::to_string(get_template_region_at(before, caret_offset)), message_buttons::ok,
                                  message_icon::none);
    const std::optional<entry_copy> copy = repeat_entry_copy(before, caret_offset, placement);
    // With no entry to copy the text is untouched, so the macro step is closed and no undo record
    // is made.
    if (!copy) {
        services_.prompts.show("Error. Not within a repeated entry. Choose another selection.", message_icon::error);
        record_macro_step(documents);
        return;
    }
    shown().set_selection({copy->offset, 0});
    shown().replace_selection(copy->entry);
    // The caret returns to its old offset, not to its old place in the text. With the caret at 50
    // and a 30 character entry inserted at 40, it ends up inside the new copy.
    shown().set_selection({caret, 0});
    record_macro_step(documents);
    push_change(before, caret, caption);
}

void template_region_commands::mnurepentryafter_click() { insert_repeat_entry(entry_placement::after); }
void template_region_commands::mnurepentrybefore_click() { insert_repeat_entry(entry_placement::before); }
void template_region_commands::mnurepentrybegining_click() { insert_repeat_entry(entry_placement::at_beginning); }
void template_region_commands::mnurepentryend_click() { insert_repeat_entry(entry_placement::at_end); }

// Changes no text, so there is a macro step but no undo record.
void template_region_commands::mnuchecktemplsyntax_click() {
    open_documents& documents = services_.documents;
    if (!documents.shown_document()) return;
    take_macro_snapshot(documents, "Check Template Syntax");
    const template_syntax_verdict verdict = check_template_syntax(shown().text());
    // A first position of 0 means there is no range to highlight. Otherwise the highlight goes on
    // before the message is shown.
    if (verdict.first != 0) {
        highlight_text_range(shown(), services_.redraw, services_.owner, static_cast<std::int32_t>(verdict.first),
                             static_cast<std::int32_t>(verdict.last));
    }
    services_.prompts.message_box(verdict.message, message_buttons::ok,
                                  verdict.error_icon ? message_icon::error : message_icon::none);
    record_macro_step(documents);
}

}  // namespace dravik
