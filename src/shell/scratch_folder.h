// The table designer's scratch folder, emptied when the program ends.
#pragma once

#include <string>

namespace dravik {

// Deletes every file directly inside `folder`, read-only ones too; subfolders stay. Each failure
// (no folder, a file that will not go) is passed over and the next file is tried.
void empty_scratch_folder(const std::string& folder);

}  // namespace dravik
