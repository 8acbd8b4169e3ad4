#include "dialogs/page_icon.h"

#include <filesystem>
#include <system_error>

#include "shared/file_replace.h"
#include "shared/generated_copy.h"
#include "shared/hand_over_values.h"
#include "shared/paths_and_urls.h"

namespace dravik {

std::string page_icon_path(std::string_view page_path) {
    return add_trailing_backslash(get_directory_from_path(page_path)) + std::string(page_icon_file_name);
}

std::string existing_page_icon(std::string_view page_path) {
    if (page_path.empty() || page_path == none_text) return "";
    const std::string icon = page_icon_path(page_path);
    std::error_code error;
    return std::filesystem::is_regular_file(icon, error) ? icon : "";
}

std::string apply_page_icon_change(const page_icon_change& change) {
    using kind = page_icon_change::kind;
    if (change.what == kind::copy) return copy_generated_file(change.source, change.target);
    if (change.what == kind::remove) {
        std::error_code error;
        if (change.target.empty() || !std::filesystem::is_regular_file(change.target, error)) return "no such file";
        if (is_read_only_file(change.target)) return "the file is read-only";
        if (!std::filesystem::remove(change.target, error)) return error ? error.message() : "no such file";
    }
    return "";
}

}  // namespace dravik
