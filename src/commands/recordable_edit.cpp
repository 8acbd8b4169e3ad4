/*
 * Carries out an editing command as one transaction on the shown document. The two menu entry
 * points turn their opening and closing texts into a recordable_markup and pass it to run, which
 * leaves the text change itself to insert_markup. The order matters: the snapshot precedes the
 * question and the change, and the undo record is built from what insert_markup reports.
 */
#include "commands/recordable_edit.h"

#include "editor/recorded_edit.h"
#include "editor/undo_commands.h"
#include "shared/page_title.h"
#include "shared/text_files.h"

namespace dravik {

placed_markup insert_markup(open_documents& documents, hand_over_values& hand_over, std::string_view markup,
                            const markup_placement& placement) {
    editor& shown = documents.text_editor();
    const text_range before = shown.selection();
    if (placement.at) shown.set_selection({*placement.at, 0});
    placed_markup placed{shown.selection().start, shown.selected_text(), with_crlf_line_ends(markup)};
    const std::size_t size = placed.inserted.size();
    if (placement.remember) hand_over.last_inserted_text = placed.inserted;
    shown.replace_selection(placed.inserted);
    if (placement.colour) documents.hooks().set_color_syntax_range(placed.start, placed.start + size);
    // With `at` 100 and 20 characters put in, a caret at 150 goes to 170 and one at exactly 100 to
    // 120, while one at 40 stays.
    if (placement.keep_caret && placement.at)
        shown.set_selection({before.start >= *placement.at ? before.start + size : before.start, before.length});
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
    // Read before the insertion replaces the selection. With a point of its own the selected text
    // stays in the page, so copying it here would double it.
    const std::string kept = markup->keep_selection && !markup->placement.at ? shown().selected_text() : "";
    const std::string closing = with_crlf_line_ends(markup->closing);
    const std::string text = with_crlf_line_ends(markup->opening) + kept + closing;
    const placed_markup placed = insert_markup(documents, services_.hand_over, text, markup->placement);
    const std::size_t end = placed.start + placed.inserted.size();
    // "<b>" and "</b>" around "hi" at 10 end at 19, and the 4 characters of the closing text put
    // the caret at 15. The size is that of the converted closing text, as inserted.
    if (!markup->placement.keep_caret)
        shown().set_selection({markup->caret_before_closing ? end - closing.size() : end, 0});
    record_macro_step(documents);
    push_undo_record(documents, undo_step(placed.start, placed.inserted, placed.replaced, caption));
    if (markup->focus) services_.focus_editor();
}

void recordable_edit::run(const std::string& caption, const recordable_markup& markup) {
    // Capturing by reference is enough, since run calls the function before it returns.
    run(caption, [&markup] { return std::optional<recordable_markup>(markup); });
}

void recordable_edit::execute_menu_html_command(const html_wrap& wrap) {
    run(wrap.caption, recordable_markup{wrap.opening, wrap.closing});
}

void recordable_edit::execute_menu_htmlframe_command(const html_wrap& wrap) {
    // run checks this too, but the insertion point is read from the editor before run is reached.
    if (!has_document()) return;
    const std::size_t point = insertion_offset_after_head(shown());
    // The macro's snapshot holds the insertion point, not the caret the user left.
    shown().set_selection({point, 0});
    run(wrap.caption, recordable_markup{.opening = wrap.opening + wrap.closing,
                                        .placement = {.at = point},
                                        .caret_before_closing = false});
}

}  // namespace dravik
