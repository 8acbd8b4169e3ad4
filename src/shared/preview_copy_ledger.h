// The preview copies the program has written and not yet removed, listed in a file of the program
// folder with the id of the process that wrote each, so that a start after a crash removes what
// the crashed run left, and never a copy of a run still going or a file the list does not name.
#pragma once

#include <string>

namespace dravik {

// The list's place in the program folder (ending with "/").
std::string preview_copy_ledger_path(const std::string& program_folder);

// Lists `copy` as this process's; listed once however often it is written.
void note_preview_copy(const std::string& program_folder, const std::string& copy);
// Removes the copy named in `temp_filename` (if any), takes it off the list and empties the name.
void remove_preview_copy(const std::string& program_folder, std::string& temp_filename);
// Removes the copies listed by processes no longer running and takes them off the list.
void remove_leftover_preview_copies(const std::string& program_folder);

}  // namespace dravik
