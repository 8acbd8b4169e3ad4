/*
 * Works on paths and addresses purely as text. The cutting functions search for one separator and
 * copy what lies on one side of it. Escaping comes in three strengths: url_encode has its own
 * small set of kept characters, encode_path hands the path to the platform's rule, and encode_url
 * touches only bytes that cannot stand in an address. The address builders stack up: path_address
 * shortens what get_relative_url gives, which in turn cuts what create_url_from_path gives, so a
 * change to the last one reaches all three. canonicalize_url first decides whether it has a URL or
 * a path and picks the encoder by that.
 */
#include "shared/paths_and_urls.h"

#include <vector>

#include "platform/address_paths.h"

namespace dravik {

namespace {

constexpr char hex_digits[] = "0123456789ABCDEF";

bool is_alnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The value 0 to 15 of a hexadecimal digit in either case, or -1, which url_decode takes as the
// end of the number.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

void append_escape(std::string& out, char c) {
    // Without the unsigned step a byte from 0x80 up could be negative where char is signed, and so
    // would the table index. "-" (0x2D) gives the digits 2 and D.
    auto byte = static_cast<unsigned char>(c);
    out += '%';
    out += hex_digits[byte >> 4];
    out += hex_digits[byte & 0x0F];
}

// Escapes every byte but the unreserved ones and "/" (so "%", "#", "?", ":" and blanks too): the
// rule every path made an address follows.
std::string encode_path(std::string_view path) { return address_path_of_file(path); }

// Escapes only what may not stand in an address; existing escapes stay as they are.
std::string encode_url(std::string_view url) {
    // "%" is left out of this list on purpose: "a%20b c" becomes "a%20b%20c", where escaping it
    // would turn the first "%20" into "%2520".
    static constexpr std::string_view unsafe = "\"<>\\^`{|}";
    std::string out;
    out.reserve(url.size());
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F || unsafe.find(c) != std::string_view::npos) append_escape(out, c);
        else out += c;
    }
    return out;
}

// A scheme of at least two characters ("http:", "file:", "mailto:") or a "//" authority.
bool is_url(std::string_view text) {
    if (text.substr(0, 2) == "//") return true;
    std::size_t colon = text.find(':');
    // A colon at index 1 is refused, so "C:/a.gif" counts as a path, and so does a text that
    // starts with ":".
    if (colon == std::string_view::npos || colon < 2) return false;
    if (!((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'))) return false;
    // Only the characters between the first letter and the colon are tested. "img/a:b.gif" fails
    // at its "/", so a colon later in a path does not make it a URL.
    for (char c : text.substr(1, colon - 1))
        if (!is_alnum(c) && c != '+' && c != '-' && c != '.') return false;
    return true;
}

// The folders and file of an absolute path, with "." dropped and ".." stepping back.
std::vector<std::string_view> path_segments(std::string_view path) {
    // The segments are views into `path`, so the text the caller passes must outlive the result.
    std::vector<std::string_view> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view segment = path.substr(start, slash - start);
        if (segment == "..") {
            // A ".." with nothing left to step back over is dropped: "/../a" gives just "a".
            if (!segments.empty()) segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        // After the last segment `slash` is the length of the path, so `start` ends up one past it
        // and the loop stops.
        start = slash + 1;
    }
    return segments;
}

}  // namespace

std::string get_filename_from_path(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string get_basename_without_extension(std::string_view path) {
    std::string name = get_filename_from_path(path);
    // When there is no ".", find gives npos and substr takes the whole name. "a.tar.gz" gives "a",
    // and ".profile" gives "".
    return name.substr(0, name.find('.'));
}

std::optional<std::string> remove_file_extension(std::string_view path) {
    std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    return std::string(path.substr(0, dot));
}

std::optional<std::string> get_file_extension(std::string_view path) {
    std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    return std::string(path.substr(dot + 1));
}

std::string get_directory_from_path(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string add_trailing_backslash(std::string_view text) {
    std::string out(text);
    if (out.empty() || out.back() != '/') out += '/';
    return out;
}

std::string get_drive_from_path(std::string_view path) {
    std::size_t colon = path.find(':');
    return colon == std::string_view::npos ? std::string() : std::string(path.substr(0, colon + 1));
}

// With no NUL, find gives npos and the whole text is copied.
std::string trim_at_null(std::string_view text) { return std::string(text.substr(0, text.find('\0'))); }

std::string url_encode(std::string_view text, bool plus) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (is_alnum(c) || c == '.' || c == '/' || c == '|') out += c;
        else if (c == ' ' && plus) out += '+';
        else append_escape(out, c);
    }
    return out;
}

std::string url_decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '%') {
            // substr may start at the very end of the text, so a last "%" gets an empty view here
            // and does not throw.
            std::string_view digits = text.substr(i + 1, 2);
            int value = 0;
            for (char d : digits) {
                int v = hex_value(d);
                if (v < 0) break;
                value = value * 16 + v;
            }
            out += static_cast<char>(value);
            // Both characters are consumed even when the number stopped early: "%4Gx" gives the
            // byte 4 and then "x", and the "G" is gone.
            i += 1 + digits.size();
        } else {
            out += c == '+' ? ' ' : c;
            ++i;
        }
    }
    return out;
}

std::string path_to_file_url(std::string_view path) {
    std::string url = "file://";
    if (path.empty() || path.front() != '/') url += '/';
    return url + url_encode(path, false);
}

std::string get_relative_path(std::string_view from, std::string_view to, bool from_is_file) {
    if (from.empty() || from.front() != '/' || to.empty() || to.front() != '/') return "";
    // Kept in a named string because `base` holds views into it; a temporary would be gone before
    // the comparison below.
    const std::string from_folder = from_is_file ? get_directory_from_path(from) : std::string(from);
    std::vector<std::string_view> base = path_segments(from_folder);
    std::vector<std::string_view> target = path_segments(to);

    std::size_t common = 0;
    while (common < base.size() && common < target.size() && base[common] == target[common]) ++common;

    // The form always starts with "." or "..", which already covers one step up, so the loop
    // starts at common + 1. From folder "/home/u/site" to "/home/u/img/a.gif" two segments are
    // shared, one is left to climb, and the answer is "../img/a.gif".
    std::string relative = common == base.size() ? "." : "..";
    for (std::size_t up = common + 1; up < base.size(); ++up) relative += "/..";
    for (std::size_t i = common; i < target.size(); ++i) {
        relative += '/';
        relative += target[i];
    }
    // path_segments drops a closing "/", so it is put back here, but only when a segment of the
    // target was written after the dots.
    if (to.back() == '/' && common < target.size()) relative += '/';
    return relative;
}

std::string create_url_from_path(std::string_view path) {
    if (path.empty()) return "";
    return (path.front() == '/' ? "file://" : "file:") + encode_path(path);
}

std::string get_relative_url(std::string_view path) {
    std::string url = create_url_from_path(path);
    // The five characters cut are "file:", with which create_url_from_path begins its answer for
    // any path but an empty one.
    return url.size() < 5 ? std::string() : url.substr(5);
}

std::string path_address(std::string_view path) {
    std::string address = get_relative_url(path);
    // "///home/u" loses two slashes and becomes "/home/u"; a relative path has no such beginning
    // and stays as it is.
    if (address.starts_with("///")) address.erase(0, 2);
    return address;
}

std::string canonicalize_url(std::string_view text) {
    std::string canonical;
    // The URL test must come first, because "//host/a" also starts with "/" and would otherwise be
    // encoded as a file path.
    if (is_url(text)) canonical = encode_url(text);
    else if (!text.empty() && text.front() == '/') canonical = "file://" + encode_path(text);
    else canonical = encode_path(text);
    if (canonical.size() > 2 && canonical.compare(0, 3, "///") == 0) canonical.insert(0, "file:");
    return canonical;
}

}  // namespace dravik
