// Where copies beside pages may lie. Listing the folder of every recent file at each start would
// wait on any share among them that stopped answering, and would look wherever another user may
// leave files in the copies' form. Instead each run that keeps copies beside pages, or holds
// some, notes their folders in a record of its own in the program's places, and a start looks in
// those folders only.
#pragma once

#include <string>
#include <vector>

namespace dravik {

struct recorded_page_folders {
    std::vector<std::string> folders;                // each once, in the order first recorded
    std::vector<std::string> records_of_ended_runs;  // to go once a later record names their folders
};

// The folders the user's own records in `places` name.
recorded_page_folders read_page_folder_records(const std::vector<std::string>& places);

// Writes this run's record naming `folders` into the first of `places` that takes it, and removes
// this run's records elsewhere; with no folders, this run's records go. False when no place took it.
bool write_page_folder_record(const std::vector<std::string>& places, const std::vector<std::string>& folders);

}  // namespace dravik
