// The open pages that hold unsaved text, taken out as recovery copies when the program is told
// to end, and put back as open pages at the next start.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "editor/open_documents.h"
#include "editor/recovery_copies.h"
#include "shared/disk_state.h"
#include "shared/page_encoding.h"

namespace dravik {

// Whether `record` holds text that neither its file nor its start holds: it was changed, and is
// not a new page left as it opened.
bool holds_unsaved_text(open_documents& documents, const clscodewindow& record);
// The text of `record` as the editor or the record holds it, until the window's thread changes it.
std::string_view page_text(open_documents& documents, const clscodewindow& record);
// The page of `record` as its recovery copy keeps it, with a copy of its text.
recovery_page unsaved_page(open_documents& documents, const clscodewindow& record);
// Every document holding unsaved text, in tab order.
std::vector<recovery_page> unsaved_pages(open_documents& documents);

// What a page brought back takes from its file: the encoding to write it back in. Read on its
// own, since the file may lie on a share that no longer answers; nothing when it could not be read.
struct recovered_file {
    std::optional<page_encoding> encoding;
};
recovered_file read_recovered_file(const recovery_page& page);

// Opens the page as a modified document: one of a file keeps the file's name and `file`'s encoding
// (its file is left as it is until the user saves; without one, the encoding is read from the file
// before the first save) and knows the file as its copy recorded it, or, with no record, as absent,
// so that its first save over a file asks. A never-saved one gets a new untitled name. It keeps its
// copy until it is saved or closed. False when no more documents fit.
bool reopen_recovered_page(open_documents& documents, recovery_page page, const recovered_file& file);
// The same for each page in turn, its file read here; stops when no more documents fit.
void reopen_recovered_pages(open_documents& documents, std::vector<recovery_page> pages);

}  // namespace dravik
