// The preview copy of a document: its path, and its text written as the previews want it.
#pragma once

#include <string>
#include <string_view>

#include "platform/page_file_answer.h"

namespace dravik {

struct clscodewindow;
struct page_encoding;

// Writes `text` to the document's preview copy, whose path is chosen and kept in the record on
// first use; the default browser's copy ends with CR LF, the views' copy has nothing appended.
// Answers the path, or the message to show when the file could not be written.
struct preview_copy_result {
    std::string path;
    std::string error_message;  // empty when written
};
preview_copy_result write_preview_copy(clscodewindow& record, std::string_view text, bool line_end,
                                       const std::string& program_folder);

// How the copy of `text`, the page of `record`, reaches the views: in the charset it is written in,
// so a page that declares none reads as the editor shows it; as XHTML when the document is named
// .xhtml or .xht, as browsers read it, whatever the copy's own name; and at an address in the
// document's own folder, wherever the copy is kept, so its relative addresses find its sheets and
// pictures (a copy kept in the program folder when that folder cannot be written).
page_file_answer preview_copy_answer(const clscodewindow& record, std::string_view text);

}  // namespace dravik
