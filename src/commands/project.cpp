/*
 * Turns a project into the two-line text of its file and back, and searches and edits the joined
 * file list. The list functions share one splitter, which returns views into the caller's text, so
 * that text must outlive the entries and stay unchanged while they are used.
 */
#include "commands/project.h"

#include <algorithm>

namespace dravik {

namespace {

struct text_line {
    std::string_view text;
    std::size_t next = std::string_view::npos;  // where the following line starts; npos: no line end
};

text_line line_at(std::string_view bytes, std::size_t start) {
    const std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) return {bytes.substr(start)};
    // CR LF counts as one line end: in "base=a" followed by CR LF the end is at 6 and the next
    // line starts at 8, while a lone CR or LF would start it at 7.
    const bool crlf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
    return {bytes.substr(start, end - start), end + (crlf ? 2 : 1)};
}

constexpr std::size_t base_key_length = 5;   // "base="
constexpr std::size_t files_key_length = 6;  // "files="

}  // namespace

std::string project_file_text(std::string_view base_address, std::string_view file_list) {
    std::string text = "base=";
    text.append(base_address).append("\r\nfiles=").append(file_list).append("\r\n");
    return text;
}

project_file_contents read_project_file_text(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos) return {.fault = "it holds binary data"};
    const text_line first = line_at(bytes, 0);
    // A line end that closes the file leaves no second line, just as a missing one does.
    if (first.next == std::string_view::npos || first.next == bytes.size()) return {.fault = "it has no second line"};
    const text_line second = line_at(bytes, first.next);
    // These length checks keep the substr calls below within range. A line of exactly the key's
    // length passes and gives an empty value.
    if (first.text.size() < base_key_length) return {.fault = "its first line is shorter than 5 characters"};
    if (second.text.size() < files_key_length) return {.fault = "its second line is shorter than 6 characters"};
    return {true, std::string(first.text.substr(base_key_length)), std::string(second.text.substr(files_key_length)), ""};
}

std::vector<std::string_view> file_list_entries(std::string_view file_list) {
    std::vector<std::string_view> entries;
    for (std::size_t start = 0;;) {
        const std::size_t end = file_list.find(';', start);
        // For the last entry `end` is npos and substr cuts the count to what is left. "a;;b;"
        // gives "a", "", "b" and "", and an empty list gives one empty entry.
        entries.push_back(file_list.substr(start, end - start));
        if (end == std::string_view::npos) return entries;
        start = end + 1;
    }
}

bool file_list_holds(std::string_view file_list, std::string_view path) {
    const std::vector<std::string_view> entries = file_list_entries(file_list);
    return std::find(entries.begin(), entries.end(), path) != entries.end();
}

std::optional<std::string> file_list_without(std::string_view file_list, std::string_view path) {
    for (const std::string_view entry : file_list_entries(file_list)) {
        if (entry != path) continue;
        // The entry is a view into `file_list`, so the distance between the pointers is its
        // offset. Taking "b" from "a;b;c" has start 2 and end 3 and leaves "a;c"; taking "c"
        // leaves "a;b;", as the ";" before an entry is kept.
        const std::size_t start = static_cast<std::size_t>(entry.data() - file_list.data());
        const std::size_t end = start + entry.size();
        std::string rest(file_list.substr(0, start));
        if (end < file_list.size()) rest.append(file_list.substr(end + 1));  // past the ";" that follows
        return rest;
    }
    return std::nullopt;
}

}  // namespace dravik
