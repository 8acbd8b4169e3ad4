// The preview copy of a document: its path, and its text written as the previews want it.
#pragma once

#include <string>
#include <string_view>

#include "platform/page_file_answer.h"

namespace dravik {

struct clscodewindow;
struct page_encoding;

// Who reads the copy: the views, through the program's page scheme, or a browser of the desktop,
// which reads the file at its own address.
enum class copy_reader { views, outside_browser };

// Writes `text` to the document's copy for `reader`, a file of the program's own in its private
// folder (preview_copies.h), whose path is chosen and kept in the record on first use
// (`tempFilename` for the views, `outside_copy` for outside browsers). The views' copy has nothing
// appended: they show it at the address of the document's folder. An outside browser's copy ends
// with CR LF and shows as the document's file does (outside_browser_text).
// Answers the path, or the message to show when the file could not be written.
struct preview_copy_result {
    std::string path;
    std::string error_message;  // empty when written
};
preview_copy_result write_preview_copy(clscodewindow& record, std::string_view text, copy_reader reader,
                                       const std::string& program_folder);

// The text an outside browser is given for the page of the saved document `page` (absolute) in a
// copy at `copy` (absolute), so that the page shows there as it shows opened from its file. A page
// without a base of its own, one that names an address, gets a base element naming its folder at
// the head's start, so its relative sheets, pictures and links are found there though the copy
// lies elsewhere; its own links that name no other page (an "#x", an empty address, a "?q", in a
// link, an area or a form) then name the copy, the page shown, as they named the page beside its
// file. A page that names a base of its own keeps it, made absolute against the page's file when
// relative. A page never saved (`page` "") is left as it is.
std::string outside_browser_text(std::string_view text, const std::string& page, const std::string& copy);

// How the copy of `text`, the page of `record`, reaches the views: in the charset it is written in,
// so a page that declares none reads as the editor shows it; as XHTML when the document is named
// .xhtml or .xht, as browsers read it; and at an address in the document's own folder, so its
// relative addresses find its sheets and pictures though the copy is kept in the program's
// private folder.
page_file_answer preview_copy_answer(const clscodewindow& record, std::string_view text);

}  // namespace dravik
