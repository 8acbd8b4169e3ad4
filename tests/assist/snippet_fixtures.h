// What the snippet tests look at: the names of the files a snippet folder holds.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dravik::testing {

// The names of the entries of `folder`, in no particular order.
inline std::vector<std::string> file_names_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

}  // namespace dravik::testing
