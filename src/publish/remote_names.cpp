#include "publish/remote_names.h"

#include <filesystem>

namespace dravik {

bool is_usable_remote_name(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

std::optional<std::string> local_path_inside(const std::string& folder, std::string_view name) {
    namespace fs = std::filesystem;
    if (!is_usable_remote_name(name) || folder.empty()) return std::nullopt;
    std::error_code error;
    const fs::path resolved_folder = fs::weakly_canonical(fs::path(folder), error);
    if (error) return std::nullopt;
    const fs::path target = resolved_folder / fs::path(std::string(name));
    // A link that leads nowhere yet is resolved too: what it names would be written.
    fs::path followed = target;
    std::error_code missing;
    if (fs::is_symlink(fs::symlink_status(target, missing))) {
        followed = resolved_folder / fs::read_symlink(target, error);
        if (error) return std::nullopt;
    }
    const fs::path resolved_target = fs::weakly_canonical(followed, error);
    if (error || resolved_target.parent_path() != resolved_folder) return std::nullopt;
    return target.string();
}

}  // namespace dravik
