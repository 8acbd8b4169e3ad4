/*
 * Works out the addresses that hang on a document's file name by handing the work to the shared
 * path helpers.
 */
#include "shared/document_paths.h"

#include "shared/paths_and_urls.h"

namespace dravik {

std::string calculate_link_path(const std::string& document_filename, const std::string& path, bool /*is_image*/) {
    if (!document_filename.empty()) {
        std::string relative = canonicalize_url(get_relative_path(document_filename, path, true));
        // An empty result falls through to the address used without a document.
        if (!relative.empty()) return relative;
    }
    return canonicalize_url(path);
}

std::string get_document_directory(const std::string& document_filename) {
    return get_directory_from_path(document_filename);
}

}  // namespace dravik
