// One open document: its file, the state it is shown in again, its marks and its edit history.
// While another document is shown, this record is the only place the document lives.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/undo_record.h"
#include "platform/editor.h"
#include "shared/disk_state.h"
#include "shared/page_encoding.h"

namespace dravik {

struct clscodewindow {
    // Full path of the document's file; "Untitiled-<n>.html" while it was never saved.
    std::string FILENAME;
    // The text and its look while the document is not shown; while it is, the editor holds them
    // and this is empty, so no document is held twice.
    rich_text rtfText;
    std::size_t first_visible_line = 0;   // top line of the view when the state was stored
    std::size_t selstart = 0;             // caret offset when the state was stored
    bool modified_without_save = false;
    std::int32_t tab_index = 0;           // 1-based number of the document's tab
    // Handed out as the document opens and never again, so it names this document for as long
    // as it stays open, whatever opens or closes around it.
    std::int32_t number = 0;
    std::string site_root;                // folder for site-root addresses
    std::string pagetitle;                // the page title read when the file was opened
    bool new_doc = false;                 // never saved to a file
    // A new page's text as it was made: closed unchanged it has nothing to save.
    std::optional<std::string> start_text;
    page_encoding encoding;               // what the file is written in; the text is UTF-8 whatever it is
    // The media type the server sent a fetched page with ("text/css"); "" for any other page.
    std::string came_as;
    // A page brought back before its file answered: `encoding` is read from the file before a save.
    bool encoding_unread = false;
    // The user chose to save this page without declaring the charset it is held in, and to keep
    // its charset where an xmp's characters become references shown as written: each asked once.
    bool saves_undeclared = false;
    bool keeps_charset_for_xmp = false;
    std::string tempFilename;             // the preview copy, "" when there is none
    std::string outside_copy;             // the copy given to outside browsers, "" when there is none
    std::vector<std::int32_t> bookmarks;  // bookmarked line numbers
    std::vector<clsundo> UNDOSTACK;       // oldest first
    std::vector<clsundo> REDOSTACK;       // oldest first
    // The text's place in its history: the newest undo step's position, or `undo_floor` when the
    // stack is empty. The floor moves on when old steps are dropped or the history is forgotten,
    // so an emptied stack is not mistaken for the text as it was opened.
    std::uint64_t undo_floor = 0;
    std::uint64_t positions_handed_out = 0;
    // The place the text had when it was last opened, saved or reloaded.
    std::uint64_t saved_position = 0;
    // Typed characters join the newest step while this run lasts (see push_typed_step).
    bool typing_run_open = false;
    std::chrono::steady_clock::time_point last_typed{};
    // The file as this document last read or wrote it; absent for a page never saved. A change
    // the user was already asked about on activation is kept apart, so it is not asked again
    // until the file changes once more.
    std::optional<disk_state> known_on_disk;
    std::optional<disk_state> told_on_disk;
    // The page's recovery copy, this run's or the one it was brought back from: kept until the page
    // is saved or closed, so an end of the program before that still finds the page somewhere.
    std::string recovery_copy;
    // How many times its text has changed, and how many of those changes its recovery copy holds:
    // a copy is taken again once the text has rested after a change.
    std::uint64_t text_changes = 0;
    std::uint64_t copied_changes = 0;
};

}  // namespace dravik
