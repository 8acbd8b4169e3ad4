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
// as a path. Below a folder, a hidden file or folder (a name starting with ".") is never served,
// and a folder that holds a user's data at large (the root, the home folder, its Desktop,
// Documents and Downloads, the shared temporary folders) gives only the files directly in it:
// a page saved there reads its pictures, not the user's other files. A single file given as a
// place is served whatever its name. `home_folder` is the user's home ("" for none).
std::optional<std::string> reachable_file(std::string_view address_path, const std::vector<std::string>& places,
                                          const std::string& home_folder);
// The same with the home folder of the user running the program.
std::optional<std::string> reachable_file(std::string_view address_path, const std::vector<std::string>& places);

// The folders of the program's own data that its previews show: sample pictures and the
// drawings of the table styles. Its settings and other files stay out of reach.
std::vector<std::string> program_data_places(const std::string& program_folder);

}  // namespace dravik
