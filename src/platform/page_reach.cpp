#include "platform/page_reach.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "platform/address_paths.h"

namespace dravik {

namespace {

// The real path: every "..", "." and symbolic link resolved; nothing for a path that does not exist.
std::optional<std::string> real_path(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    if (!resolved) return std::nullopt;
    return std::string(resolved.get());
}

// The part of `file` below the folder `place`, or nothing when it is not below it.
std::optional<std::string_view> below(const std::string& file, const std::string& place) {
    const std::string folder = place.back() == '/' ? place : place + "/";
    if (file.size() <= folder.size() || file.compare(0, folder.size(), folder) != 0) return std::nullopt;
    return std::string_view(file).substr(folder.size());
}

bool has_hidden_name(std::string_view relative) {
    std::size_t start = 0;
    while (start < relative.size()) {
        const std::size_t end = std::min(relative.find('/', start), relative.size());
        const std::string_view name = relative.substr(start, end - start);
        if (!name.empty() && name.front() == '.' && name != "." && name != "..") return true;
        start = end + 1;
    }
    return false;
}

// Folders that hold whatever a user keeps, not one site: a page there may read only its
// neighbours, never what lies in the folders below (the mail, the keys, the other projects).
bool holds_user_data_at_large(const std::string& real_folder, const std::vector<std::string>& users_folders) {
    for (const char* top : {"/", "/home", "/tmp", "/var/tmp"}) {
        if (real_folder == top) return true;
    }
    return std::any_of(users_folders.begin(), users_folders.end(), [&](const std::string& folder) {
        const std::optional<std::string> real = real_path(folder);
        return real && *real == real_folder;
    });
}

// The value of one line of the user-dirs file, "$HOME/..." or "/...", as a path; nothing for a
// line that names no folder.
std::optional<std::string> user_dirs_value(std::string_view line, const std::string& home_folder) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos || line.substr(start, 4) != "XDG_") return std::nullopt;
    const std::size_t equals = line.find('=', start);
    if (equals == std::string_view::npos || line.substr(start, equals - start).size() < 8 ||
        line.substr(equals - 4, 4) != "_DIR")
        return std::nullopt;
    std::string_view quoted = line.substr(equals + 1);
    if (quoted.size() < 2 || quoted.front() != '"') return std::nullopt;
    std::string value;
    bool closed = false;
    for (std::size_t i = 1; i < quoted.size(); ++i) {
        if (quoted[i] == '"') {
            closed = true;
            break;
        }
        if (quoted[i] == '\\' && i + 1 < quoted.size()) ++i;
        value += quoted[i];
    }
    if (!closed) return std::nullopt;
    if (value.rfind("$HOME", 0) == 0) {
        if (home_folder.empty() || (value.size() > 5 && value[5] != '/')) return std::nullopt;
        return home_folder + value.substr(5);
    }
    if (value.empty() || value.front() != '/') return std::nullopt;
    return value;
}

// Whether `file` (real) may be read through the folder `place` as asked by `decoded` (the
// address's path, links not yet followed).
bool readable_in_folder(const std::string& file, const std::string& decoded, const std::string& place,
                        const std::string& real_place, const std::vector<std::string>& users_folders) {
    const std::optional<std::string_view> relative = below(file, real_place);
    if (!relative || has_hidden_name(*relative)) return false;
    // A hidden name in the address itself (a hidden link to a visible file) is refused as well,
    // whether the address names the place as given or as resolved.
    for (const std::string* folder : {&place, &real_place}) {
        if (const std::optional<std::string_view> asked = below(decoded, *folder); asked && has_hidden_name(*asked)) return false;
    }
    if (holds_user_data_at_large(real_place, users_folders)) return relative->find('/') == std::string_view::npos;
    return true;
}

}  // namespace

std::vector<std::string> user_folders(const std::string& home_folder, std::string_view user_dirs_text) {
    if (home_folder.empty()) return {};
    std::vector<std::string> folders;
    for (const char* below_home : {"", "/Desktop", "/Documents", "/Downloads"}) folders.push_back(home_folder + below_home);
    std::size_t start = 0;
    while (start < user_dirs_text.size()) {
        const std::size_t end = std::min(user_dirs_text.find('\n', start), user_dirs_text.size());
        if (std::optional<std::string> folder = user_dirs_value(user_dirs_text.substr(start, end - start), home_folder))
            folders.push_back(std::move(*folder));
        start = end + 1;
    }
    return folders;
}

std::string user_dirs_file_text(const std::string& home_folder) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string folder = config && config[0] == '/' ? std::string(config) : home_folder.empty() ? std::string() : home_folder + "/.config";
    if (folder.empty()) return {};
    std::ifstream file(folder + "/user-dirs.dirs", std::ios::binary);
    // The file is a few lines; a larger one is no user-dirs file.
    std::string text(64 * 1024, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    return text;
}

std::optional<std::string> reachable_file(std::string_view address_path, const std::vector<std::string>& places,
                                          const std::string& home_folder) {
    return reachable_file(address_path, places, home_folder, user_dirs_file_text(home_folder));
}

std::optional<std::string> reachable_file(std::string_view address_path, const std::vector<std::string>& places,
                                          const std::string& home_folder, std::string_view user_dirs_text) {
    // Decoded once: an encoded "%2e%2e" or "%2F" is then a dot or a slash like any other, and the
    // resolution below judges it.
    const std::optional<std::string> decoded = file_path_of_address(address_path);
    if (!decoded || decoded->empty() || decoded->front() != '/') return std::nullopt;
    const std::optional<std::string> file = real_path(*decoded);
    if (!file) return std::nullopt;
    struct stat info {};
    if (::stat(file->c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    const std::vector<std::string> users_folders = user_folders(home_folder, user_dirs_text);
    for (const std::string& place : places) {
        // The place is resolved too, so a folder reached through a link still holds its files.
        const std::optional<std::string> real_place = real_path(place);
        if (!real_place) continue;
        struct stat place_info {};
        if (::stat(real_place->c_str(), &place_info) != 0) continue;
        if (!S_ISDIR(place_info.st_mode)) {
            if (*file == *real_place) return file;
            continue;
        }
        if (readable_in_folder(*file, *decoded, place, *real_place, users_folders)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> reachable_file(std::string_view address_path, const std::vector<std::string>& places) {
    const char* home = std::getenv("HOME");
    return reachable_file(address_path, places, home ? std::string(home) : std::string());
}

std::optional<std::string> showable_file(std::string_view address_path, const std::vector<std::string>& never_shown) {
    const std::optional<std::string> decoded = file_path_of_address(address_path);
    if (!decoded || decoded->empty() || decoded->front() != '/' || has_hidden_name(*decoded)) return std::nullopt;
    const std::optional<std::string> file = real_path(*decoded);
    if (!file || has_hidden_name(*file)) return std::nullopt;
    struct stat info {};
    if (::stat(file->c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    for (const char* system : {"/proc", "/sys", "/dev"})
        if (below(*file, system)) return std::nullopt;
    for (const std::string& place : never_shown) {
        if (place.empty()) continue;
        // Named as given and as resolved, so a link to the folder is no way around it.
        const std::optional<std::string> real_place = real_path(place);
        if (below(*file, place) || below(*decoded, place) || (real_place && below(*file, *real_place))) return std::nullopt;
    }
    return file;
}

std::vector<std::string> program_data_places(const std::string& program_folder) {
    std::string folder = program_folder;
    if (folder.empty()) return {};
    if (folder.back() != '/') folder += '/';
    return {folder + "basic/preview/", folder + "tabledesigner/", folder + "images/"};
}

}  // namespace dravik
