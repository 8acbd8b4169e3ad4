#include "shell/scratch_folder.h"

#include <filesystem>
#include <system_error>

namespace dravik {

namespace fs = std::filesystem;

void empty_scratch_folder(const std::string& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        if (it->is_directory(ignored)) continue;
        // Removing a file needs rights on the folder, not on the file: read-only files go as well.
        fs::remove(it->path(), ignored);
    }
}

}  // namespace dravik
