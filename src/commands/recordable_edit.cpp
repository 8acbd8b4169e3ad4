#include "commands/recordable_edit.h"

#include "editor/recorded_edit.h"
#include "editor/undo_commands.h"
#include "shared/page_title.h"

namespace dravik {

placed_markup insert_markup(open_documents& documents, hand_over_values& hand_over, std::string_view markup,
                            const markup_placement& placement) {
    editor& shown = documents.text_editor();
    const text_range before = shown.selection();
    if (placement.at) shown.set_selection({*placement.at, 0});
    placed_markup placed{shown.selection().start, shown.selected_text()};
    if (placement.remember) hand_over.last_inserted_text = std::string(markup);
    shown.replace_selection(markup);
    if (placement.colour) documents.hooks().set_color_syntax_range(placed.start, placed.start + markup.size());
    if (placement.keep_caret && placement.at)
        shown.set_selection({before.start >= *placement.at ? before.start + markup.size() : before.start, before.length});
    return placed;
}

void recordable_edit::run(const std::string& caption, const std::function<std::optional<recordable_markup>()>& ask) {
    open_documents& documents = services_.documents;
    if (!has_document()) return;
    take_macro_snapshot(documents, caption);
    const std::optional<recordable_markup> markup = ask();
    if (!markup) {
        record_macro_step(documents);
        return;
    }
    const std::string kept = markup->keep_selection && !markup->placement.at ? shown().selected_text() : "";
    const std::string text = markup->opening + kept + markup->closing;
    const placed_markup placed = insert_markup(documents, services_.hand_over, text, markup->placement);
    const std::size_t end = placed.start + text.size();
    if (!markup->placement.keep_caret)
        shown().set_selection({markup->caret_before_closing ? end - markup->closing.size() : end, 0});
    record_macro_step(documents);
    push_undo_record(documents, undo_step(placed.start, text, placed.replaced, caption));
    if (markup->focus) services_.focus_editor();
}

void recordable_edit::run(const std::string& caption, const recordable_markup& markup) {
    run(caption, [&markup] { return std::optional<recordable_markup>(markup); });
}

void recordable_edit::execute_menu_html_command(const html_wrap& wrap) {
    run(wrap.caption, recordable_markup{wrap.opening, wrap.closing});
}

void recordable_edit::execute_menu_htmlframe_command(const html_wrap& wrap) {
    if (!has_document()) return;
    const std::size_t point = insertion_offset_after_head(shown());
    // The macro's snapshot holds the insertion point, not the caret the user left.
    shown().set_selection({point, 0});
    run(wrap.caption, recordable_markup{.opening = wrap.opening + wrap.closing,
                                        .placement = {.at = point},
                                        .caret_before_closing = false});
}

}  // namespace dravik
