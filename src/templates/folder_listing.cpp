/*
 * Lists one folder without going down into it, so walking the subfolders is left to the caller.
 * Both lists are sorted by byte value: "B.htm" comes before "a.htm".
 */
#include "templates/folder_listing.h"

#include <algorithm>

namespace dravik {

folder_listing list_folder_by_name(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    folder_listing listing;
    // A failed step ends the loop, and the names read up to then are still sorted and answered
    // beside the error.
    for (fs::directory_iterator it(folder, listing.error), end; !listing.error && it != end; it.increment(listing.error)) {
        std::error_code kind_error;
        const std::string name = it->path().filename().string();
        // Both kind tests below follow links, so a linked folder has to be passed over before
        // them.
        if (it->is_symlink(kind_error) && it->is_directory(kind_error)) continue;
        if (it->is_directory(kind_error)) {
            listing.folders.push_back(name);
        } else if (it->is_regular_file(kind_error)) {
            listing.files.push_back(name);
        }
    }
    std::sort(listing.files.begin(), listing.files.end());
    std::sort(listing.folders.begin(), listing.folders.end());
    return listing;
}

}  // namespace dravik
