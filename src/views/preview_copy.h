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
// with CR LF and names the document's folder as its base (outside_browser_text).
// Answers the path, or the message to show when the file could not be written.
struct preview_copy_result {
    std::string path;
    std::string error_message;  // empty when written
};
preview_copy_result write_preview_copy(clscodewindow& record, std::string_view text, copy_reader reader,
                                       const std::string& program_folder);

// The text an outside browser is given for the page of the saved document in `folder` (absolute,
// ending with "/"): a base element naming that folder at the head's start, so its relative
// sheets, pictures and links are found there though the copy lies elsewhere. A page that names a
// base of its own keeps it and is given none; nor is a page never saved (`folder` "").
std::string outside_browser_text(std::string_view text, const std::string& folder);

// How the copy of `text`, the page of `record`, reaches the views: in the charset it is written in,
// so a page that declares none reads as the editor shows it; as XHTML when the document is named
// .xhtml or .xht, as browsers read it; and at an address in the document's own folder, so its
// relative addresses find its sheets and pictures though the copy is kept in the program's
// private folder.
page_file_answer preview_copy_answer(const clscodewindow& record, std::string_view text);

}  // namespace dravik
