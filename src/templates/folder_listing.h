// One folder's files and subfolders in name order, as the site walk and the file lists visit them.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace dravik {

struct folder_listing {
    std::vector<std::string> files;    // regular files, and links to them
    std::vector<std::string> folders;  // real subfolders: a link to a folder is left out, so no walk loops
    std::error_code error;             // why the folder could not be listed (whole or in part)
};

folder_listing list_folder_by_name(const std::filesystem::path& folder);

}  // namespace dravik
