/*
 * Looks the typed folder up on disk and turns a failed lookup into the message for the user.
 */
#include "builders/images_folder.h"

#include <filesystem>
#include <system_error>

#include "shared/paths_and_urls.h"

namespace dravik {

std::string refuse_images_folder(const std::string& folder_text) {
    // Given an error code, is_directory answers false instead of throwing.
    std::error_code error;
    if (!folder_text.empty() && std::filesystem::is_directory(add_trailing_backslash(folder_text), error)) return {};
    return "Error: Output Directory of Images  " + folder_text + " does not exist or is invalid !";
}

}  // namespace dravik
