// What the open documents and their commands call in the parts of the editor that own colouring,
// the gutter, bookmarks, saving, the previews, the new-document chooser, the macro recorder, the
// recent files and the window's controls. Each hook does nothing until its owner is wired in.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "shared/page_encoding.h"

namespace dravik {

// A new document's starting text, UTF-8, and the encoding its first save writes it in.
struct new_document_start {
    new_document_start(std::string starting_text, page_encoding page = {})
        : text(std::move(starting_text)), encoding(std::move(page)) {}
    std::string text;
    page_encoding encoding;
};

struct document_hooks {
    // Colours the lines the editor shows; colours the bytes [first, last) of the text afresh;
    // colours a whole text put into the editor as it is seen: the lines shown now, the others
    // once they come into view or their styles are read.
    std::function<void()> colorize_visible = [] {};
    std::function<void(std::size_t first, std::size_t last)> set_color_syntax_range = [](std::size_t, std::size_t) {};
    std::function<void()> colour_as_shown = [] {};
    // Brings the automatic dates of the shown text up to date, as every save does first.
    std::function<void()> calculate_autodate = [] {};
    // Rebuild the bookmark items and repaint the gutter for the shown document.
    std::function<void()> fix_bookmarks_menu = [] {};
    std::function<void()> drawnumbers = [] {};
    // Save the shown document, to its file or to a file the user picks; each answers whether it
    // saved (false when the user cancelled or the write failed).
    std::function<bool()> save_document = [] { return false; };
    std::function<bool()> save_document_as = [] { return false; };
    // The shown document was saved under a new name: what lies beside it now is another folder.
    std::function<void()> saved_as = [] {};
    // Show the shown document again in the preview or the code-and-preview view.
    std::function<void()> switch_to_preview_view = [] {};
    std::function<void()> switch_to_split_view = [] {};
    // The current view: 0 code, 1 design, 2 code and preview, 3 preview.
    std::function<int()> view_mode = [] { return 0; };
    // The new-document chooser: what the user chose to start from, nothing when cancelled.
    std::function<std::optional<new_document_start>()> new_document_chooser = [] { return std::nullopt; };
    // The macro recorder: whether it records; before a recorded command, its caption and the
    // editor's text and caret as the snapshot; after it, the step the command made.
    std::function<bool()> macro_recording = [] { return false; };
    std::function<void(const std::string&)> take_macro_snapshot = [](const std::string&) {};
    std::function<void()> record_macro_step = [] {};
    // Puts a closed document's file first among the recent files.
    std::function<void(const std::string&)> add_recent_file = [](const std::string&) {};
    // The page-title box beside the editor.
    std::function<void(const std::string&)> show_page_title = [](const std::string&) {};
    // Another document (or the same one afresh) is now in the editor: what stood over the old
    // text, such as the completion list, goes.
    std::function<void()> shown_document_changed = [] {};
    // A document was closed: nothing of its page may go on running.
    std::function<void()> document_closed = [] {};
    // Shows the editor and gutter and enables the view tabs, side panel, property tabs and
    // title box, or hides and disables them.
    std::function<void(bool)> set_editing_controls = [](bool) {};
};

}  // namespace dravik
