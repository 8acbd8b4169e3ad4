#include "platform/page_reach.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

namespace dravik {

namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decoded once: an encoded "%2e%2e" or "%2F" is then a dot or a slash like any other, and the
// resolution below judges it. A broken escape or a NUL byte is no path.
std::optional<std::string> percent_decoded(std::string_view encoded) {
    std::string out;
    out.reserve(encoded.size());
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            out += encoded[i];
            continue;
        }
        if (i + 2 >= encoded.size()) return std::nullopt;
        const int high = hex_value(encoded[i + 1]);
        const int low = hex_value(encoded[i + 2]);
        if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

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
bool holds_user_data_at_large(const std::string& real_folder, const std::string& home_folder) {
    std::vector<std::string> top = {"/", "/home", "/tmp", "/var/tmp"};
    if (!home_folder.empty()) {
        for (const char* below_home : {"", "/Desktop", "/Documents", "/Downloads"}) {
            if (const std::optional<std::string> real = real_path(home_folder + below_home)) top.push_back(*real);
        }
    }
    for (const std::string& folder : top) {
        if (real_folder == folder) return true;
    }
    return false;
}

// Whether `file` (real) may be read through the folder `place` as asked by `decoded` (the
// address's path, links not yet followed).
bool readable_in_folder(const std::string& file, const std::string& decoded, const std::string& place,
                        const std::string& real_place, const std::string& home_folder) {
    const std::optional<std::string_view> relative = below(file, real_place);
    if (!relative || has_hidden_name(*relative)) return false;
    // A hidden name in the address itself (a hidden link to a visible file) is refused as well,
    // whether the address names the place as given or as resolved.
    for (const std::string* folder : {&place, &real_place}) {
        if (const std::optional<std::string_view> asked = below(decoded, *folder); asked && has_hidden_name(*asked)) return false;
    }
    if (holds_user_data_at_large(real_place, home_folder)) return relative->find('/') == std::string_view::npos;
    return true;
}

}  // namespace

std::optional<std::string> reachable_file(std::string_view address_path, const std::vector<std::string>& places,
                                          const std::string& home_folder) {
    const std::optional<std::string> decoded = percent_decoded(address_path);
    if (!decoded || decoded->empty() || decoded->front() != '/') return std::nullopt;
    const std::optional<std::string> file = real_path(*decoded);
    if (!file) return std::nullopt;
    struct stat info {};
    if (::stat(file->c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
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
        if (readable_in_folder(*file, *decoded, place, *real_place, home_folder)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> reachable_file(std::string_view address_path, const std::vector<std::string>& places) {
    const char* home = std::getenv("HOME");
    return reachable_file(address_path, places, home ? std::string(home) : std::string());
}

std::vector<std::string> program_data_places(const std::string& program_folder) {
    std::string folder = program_folder;
    if (folder.empty()) return {};
    if (folder.back() != '/') folder += '/';
    return {folder + "basic/preview/", folder + "tabledesigner/", folder + "images/"};
}

}  // namespace dravik
