#include "shared/document_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "shared/paths_and_urls.h"

namespace dravik {

namespace {

enum class name_state { free, taken, unknown };

// lstat, so that a dangling symbolic link counts as taken and is never written through.
name_state probe(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) return name_state::taken;
    return errno == ENOENT ? name_state::free : name_state::unknown;
}

// The first "<stem><n>.html" from `first` whose file does not exist. When existence cannot be
// tested the search ends with the number reached.
std::string first_free_numbered(const std::string& folder, const std::string& stem, unsigned first) {
    for (unsigned n = first;; ++n) {
        std::string candidate = folder + stem + std::to_string(n) + ".html";
        if (probe(candidate) != name_state::taken) return candidate;
    }
}

std::optional<std::string> beside_document(const std::string& folder) {
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return std::nullopt;
    std::string plain = folder + "temp.html";
    if (probe(plain) != name_state::taken) return plain;
    return first_free_numbered(folder, "temp", 1);
}

}  // namespace

std::string calculate_link_path(const std::string& document_filename, const std::string& path, bool /*is_image*/) {
    if (!document_filename.empty()) {
        std::string relative = canonicalize_url(get_relative_path(document_filename, path, true));
        if (!relative.empty()) return relative;
    }
    return canonicalize_url(path);
}

std::string get_document_directory(const std::string& document_filename) {
    return get_directory_from_path(document_filename);
}

std::string get_preview_temp_filename(std::string& temp_filename, const std::string& document_filename,
                                      const std::string& program_folder) {
    if (!temp_filename.empty()) return temp_filename;
    std::optional<std::string> name;
    if (std::string folder = get_directory_from_path(document_filename); !folder.empty())
        name = beside_document(folder);
    if (!name) name = first_free_numbered(add_trailing_backslash(program_folder), "HVtemp", 0);
    temp_filename = *name;
    return temp_filename;
}

}  // namespace dravik
