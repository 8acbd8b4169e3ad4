#include "builders/images_folder.h"

#include <filesystem>
#include <system_error>

#include "shared/paths_and_urls.h"

namespace dravik {

std::string refuse_images_folder(const std::string& folder_text) {
    std::error_code error;
    if (!folder_text.empty() && std::filesystem::is_directory(add_trailing_backslash(folder_text), error)) return {};
    return "Error: Output Directory of Images  " + folder_text + " does not exist or is invalid !";
}

std::string copy_image_file(const std::string& source, const std::string& destination) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::exists(destination, error) && fs::equivalent(source, destination, error)) return {};
    if (fs::copy_file(source, destination, fs::copy_options::overwrite_existing, error)) return {};
    return error ? error.message() : "the file was not copied";
}

}  // namespace dravik
