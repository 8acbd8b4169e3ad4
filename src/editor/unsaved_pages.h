// The open pages that hold unsaved text, taken out as recovery copies when the program is told
// to end, and put back as open pages at the next start.
#pragma once

#include <vector>

#include "editor/open_documents.h"
#include "editor/recovery_copies.h"

namespace dravik {

// Every modified document in tab order, with its text as the editor or its record holds it.
std::vector<recovery_page> unsaved_pages(open_documents& documents);

// Opens each page as a modified document: one of a file keeps the file's name and encoding (its
// file is left as it is until the user saves) and knows the file as the page last read it, a
// never-saved one gets a new untitled name. Each keeps its copy until it is saved or closed.
// Stops when no more documents fit.
void reopen_recovered_pages(open_documents& documents, std::vector<recovery_page> pages);

}  // namespace dravik
