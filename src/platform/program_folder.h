// Finding the program folder: the writable folder that holds configuration/, basic/,
// snippets/, tabledesigner/ and the other data files, and receives scratch files.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

// A program folder shared by several users holds a folder of each user's own preview copies
// (private to that user): its name is this prefix and the user's id. No other user's first start
// copies them.
inline constexpr std::string_view private_previews_prefix = "previews-";

// Where to look, as plain values, so the rule can be tried without touching the real environment.
struct program_folder_places {
    std::string home_variable;     // DRAVIK_HOME ("" when unset)
    std::string executable_folder; // folder of the running executable
    bool executable_folder_writable = false;
    std::string user_data_folder;  // the per-user folder, e.g. ~/.local/share/dravik
    std::string installed_data;    // read-only installed data used to seed the per-user folder ("" = none)
};

struct program_folder_result {
    std::string folder;  // ends with "/"; "" when none could be found
    std::string error;   // "" on success, else a message naming the path tried
};

// DRAVIK_HOME when set; else the executable's folder when it holds configuration/ and is
// writable; else the per-user folder, seeded on first use from the installed data.
program_folder_result resolve_program_folder(const program_folder_places& places);

// The places of the running process: environment, /proc/self/exe and XDG_DATA_HOME.
program_folder_places current_program_folder_places();

}  // namespace dravik
