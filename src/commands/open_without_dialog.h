// Opening a named file as the recent-file items do: Open with its file dialog skipped.
#pragma once

#include <string>

#include "editor/document_files.h"

namespace dravik {

// Opens `path` in a new tab (Open's own message when it cannot be read); the hand-over to Open is
// reset afterwards, also when the open throws.
void open_without_dialog(document_files& files, const std::string& path);

}  // namespace dravik
