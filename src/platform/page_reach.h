// What a page shown in a preview may read: the files under the places it was given, nothing else.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravik {

// `address_path` is the path of an address as the page asked for it, still percent-encoded;
// `places` are absolute folders or single files. Answers the file to serve, symbolic links
// resolved, or nothing when the path leaves every place, names no regular file or cannot be read
// as a path.
std::optional<std::string> reachable_file(std::string_view address_path, const std::vector<std::string>& places);

// The folders of the program's own data that its previews show: sample pictures and the
// drawings of the table styles. Its settings and other files stay out of reach.
std::vector<std::string> program_data_places(const std::string& program_folder);

}  // namespace dravik
