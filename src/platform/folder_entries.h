// A folder's entries as the file system names them: bytes, so a name that is not valid UTF-8
// is listed and reached like any other.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace dravik {

struct folder_entry {
    std::string name;  // the name's bytes, exactly as the folder holds them
    bool folder = false;
    std::uint64_t size = 0;
    std::time_t modified = 0;
};

// Sub-folders first, then files, each by name without regard to letter case; "." and "..", and
// names starting with a dot unless `hidden`, are left out. Empty when the folder cannot be read.
std::vector<folder_entry> list_folder(const std::string& folder, bool hidden = false);

// A choice of "Files of type": the patterns a name must match, as in "HTML (*.htm *.html)".
struct file_type_choice {
    std::string caption;
    std::vector<std::string> patterns;
};

// Splits a filter of the form "Description (*.a *.b);;All files (*)" into its choices; an
// empty filter offers every file.
std::vector<file_type_choice> file_type_choices(std::string_view filter);

// Whether `name` (bytes) matches any of `patterns` ("*" and "?" wildcards), letter case counting
// unless `any_case`.
bool name_matches(std::string_view name, const std::vector<std::string>& patterns, bool any_case = false);

// `folder` and `name` joined by one "/"; `name` as it stands when it is absolute.
std::string path_in_folder(const std::string& folder, const std::string& name);
// The folder above `folder` ("/" stays "/").
std::string parent_folder(const std::string& folder);

}  // namespace dravik
