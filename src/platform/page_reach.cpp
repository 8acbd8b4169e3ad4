#include "platform/page_reach.h"

#include <sys/stat.h>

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

bool within(const std::string& file, const std::string& place) {
    if (file == place) return true;
    const std::string folder = place.back() == '/' ? place : place + "/";
    return file.compare(0, folder.size(), folder) == 0;
}

}  // namespace

std::optional<std::string> reachable_file(std::string_view address_path, const std::vector<std::string>& places) {
    const std::optional<std::string> decoded = percent_decoded(address_path);
    if (!decoded || decoded->empty() || decoded->front() != '/') return std::nullopt;
    const std::optional<std::string> file = real_path(*decoded);
    if (!file) return std::nullopt;
    struct stat info {};
    if (::stat(file->c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    for (const std::string& place : places) {
        // The place is resolved too, so a folder reached through a link still holds its files.
        if (const std::optional<std::string> real_place = real_path(place); real_place && within(*file, *real_place))
            return file;
    }
    return std::nullopt;
}

std::vector<std::string> program_data_places(const std::string& program_folder) {
    std::string folder = program_folder;
    if (folder.empty()) return {};
    if (folder.back() != '/') folder += '/';
    return {folder + "basic/preview/", folder + "tabledesigner/", folder + "images/"};
}

}  // namespace dravik
