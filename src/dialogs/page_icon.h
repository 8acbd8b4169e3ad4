// The page's icon file, favicon.ico beside the saved page: which one a page has, and copying or
// deleting it once the user has confirmed the dialog.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

inline constexpr std::string_view page_icon_file_name = "favicon.ico";

// favicon.ico in the folder of the page at `page_path`.
std::string page_icon_path(std::string_view page_path);
// That file when it exists; "" for a page without a path (or "888NONE888") or without an icon.
std::string existing_page_icon(std::string_view page_path);

struct page_icon_change {
    enum class kind { keep, copy, remove };
    kind what = kind::keep;
    std::string source;  // the file to copy
    std::string target;  // where it goes, or the file to delete
};

// Carries the change out: a copy replaces the target by its name alone (copy_generated_file); a
// deletion leaves a read-only file and fails for a missing one. "" when done, else what went wrong.
std::string apply_page_icon_change(const page_icon_change& change);

}  // namespace dravik
