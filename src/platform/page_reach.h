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
// place is served whatever its name. `home_folder` is the user's home ("" for none);
// `user_dirs_text` the desktop's file naming the user's folders (user_folders).
std::optional<std::string> reachable_file(std::string_view address_path, const std::vector<std::string>& places,
                                          const std::string& home_folder, std::string_view user_dirs_text);
// The same with the user's folders as the desktop's file in the user's configuration folder names them.
std::optional<std::string> reachable_file(std::string_view address_path, const std::vector<std::string>& places,
                                          const std::string& home_folder);
// The same with the home folder of the user running the program.
std::optional<std::string> reachable_file(std::string_view address_path, const std::vector<std::string>& places);

// What a page shown in a preview may be shown, though not read, from outside its places, as a
// browser opening the page's file shows its sheets, pictures, fonts, scripts and frames from any
// folder: the file at `address_path` (as for reachable_file), symbolic links resolved, when it is
// a regular file. Never a file with a hidden name anywhere in its path, as asked or as resolved
// (keys, settings, a version control's store), nor one of the system's own pseudo files (/proc,
// /sys, /dev), nor one below `never_shown` (the program's private folders, which hold the copies of
// other open pages). Answers the file, or nothing.
std::optional<std::string> showable_file(std::string_view address_path, const std::vector<std::string>& never_shown);

// The folders that hold a user's data at large below `home_folder`: the home folder itself, its
// Desktop, Documents and Downloads, and every folder the desktop's user-dirs file
// (`user_dirs_text`: lines such as XDG_DOWNLOAD_DIR="$HOME/Téléchargements") names, in whatever
// language it names them. As written, not resolved.
std::vector<std::string> user_folders(const std::string& home_folder, std::string_view user_dirs_text);
// The text of the user-dirs file of the configuration folder ($XDG_CONFIG_HOME, else
// `home_folder`/.config); "" when there is none.
std::string user_dirs_file_text(const std::string& home_folder);

// The folders of the program's own data that its previews show: sample pictures and the
// drawings of the table styles. Its settings and other files stay out of reach.
std::vector<std::string> program_data_places(const std::string& program_folder);

}  // namespace dravik
