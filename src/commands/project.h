// A project: a base Internet address and the page files grouped under it, and the project file
// (".prj") that keeps them: "base=" and the address, "files=" and the file list, each line ended
// by CR LF. A file list is one text, the full paths each joined by ";", empty entries allowed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravik {

struct project_state {
    std::string project_base_address;
    // One list per project number; only `current_project`, which stays 0, is ever used.
    std::array<std::string, 101> project_file_lists;
    std::int16_t current_project = 0;

    std::string& file_list() { return project_file_lists[static_cast<std::size_t>(current_project)]; }
};

// The project file's bytes, written as they are.
std::string project_file_text(std::string_view base_address, std::string_view file_list);

struct project_file_contents {
    bool ok = false;
    std::string base_address;
    std::string file_list;
    std::string fault;  // why the bytes are no project file, when not ok
};

// The first two lines (each ended by CR LF, CR or LF; the second may end the file instead)
// without their first five and six characters, which are not compared with the key words.
project_file_contents read_project_file_text(std::string_view bytes);

// The entries of a file list in text order, empty ones included.
std::vector<std::string_view> file_list_entries(std::string_view file_list);
// Whether an entry equals `path`, letter case counting.
bool file_list_holds(std::string_view file_list, std::string_view path);
// The list without the first entry equal to `path` and the ";" that follows it; nothing when no
// entry equals it.
std::optional<std::string> file_list_without(std::string_view file_list, std::string_view path);

}  // namespace dravik
