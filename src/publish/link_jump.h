// Taking the editor to the page a collected link came from.
#pragma once

#include <cstdint>
#include <string>

#include "editor/document_files.h"
#include "editor/open_documents.h"

namespace dravik {

enum class link_jump_result {
    switched,  // the file was open: its tab is shown, its caret where it was
    opened,    // the file was opened, the caret just after its tag's "<"
    no_file,   // the link came from a fetched page
    failed,    // the file could not be opened (the opening told the user why)
};

// Shows the document of `file`: the open one whose record names that path (the last when
// several do), else the file opened by path with the caret at offset `position` (the 1-based
// position of the tag's "<"). The visible lines are coloured afterwards.
link_jump_result jump_to_link(open_documents& documents, document_files& files, const std::string& file,
                              std::int64_t position);

}  // namespace dravik
