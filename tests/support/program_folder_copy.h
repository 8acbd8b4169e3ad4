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
    program_folder_copy() {
        std::filesystem::copy(DRAVIK_PROGRAM_DATA, home.path(), std::filesystem::copy_options::recursive);
    }
    // Ends with "/".
    const std::string& folder() const { return home.path(); }
};

}  // namespace dravik::testing
