// A program folder copied from the shipped data for one test: the program writes into its
// program folder (the scratch folder is emptied at exit, configuration files are rewritten),
// which must never be the source tree.
#pragma once

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace dravik::testing {

struct program_folder_copy {
    temp_folder home;
    // In the temporary folder itself, or in a folder of that name in it (its bytes as they are).
    explicit program_folder_copy(const std::string& named = "") : folder_(named.empty() ? home.path() : home.file(named + "/")) {
        std::filesystem::copy(DRAVIK_PROGRAM_DATA, folder_, std::filesystem::copy_options::recursive);
    }
    // Ends with "/".
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};

}  // namespace dravik::testing
