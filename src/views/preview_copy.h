// The preview copy of a document: its path, and its text written as the previews want it.
#pragma once

#include <string>
#include <string_view>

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

// The charset name the copy of `text`, a page held in `held`, is read with: the one it is written
// in, so a page that declares none reads as the editor shows it.
std::string preview_copy_charset(const page_encoding& held, std::string_view text);

}  // namespace dravik
