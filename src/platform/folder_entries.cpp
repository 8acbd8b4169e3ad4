#include "platform/folder_entries.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>

namespace dravik {

namespace {

bool less_by_name(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

std::vector<folder_entry> list_folder(const std::string& folder, bool hidden) {
    std::vector<folder_entry> entries;
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return entries;
    while (const dirent* found = ::readdir(listing)) {
        const std::string_view name = found->d_name;
        if (name == "." || name == ".." || (!hidden && name.starts_with('.'))) continue;
        folder_entry entry;
        entry.name = std::string(name);
        // Followed, so a link to a folder opens as the folder; a dangling link is listed as a file.
        struct stat info {};
        if (::stat(path_in_folder(folder, entry.name).c_str(), &info) == 0) {
            entry.folder = S_ISDIR(info.st_mode);
            entry.size = static_cast<std::uint64_t>(info.st_size);
            entry.modified = info.st_mtime;
        }
        entries.push_back(std::move(entry));
    }
    ::closedir(listing);
    std::sort(entries.begin(), entries.end(), [](const folder_entry& a, const folder_entry& b) {
        if (a.folder != b.folder) return a.folder;
        return less_by_name(a.name, b.name);
    });
    return entries;
}

std::vector<file_type_choice> file_type_choices(std::string_view filter) {
    std::vector<file_type_choice> choices;
    while (!filter.empty()) {
        const std::size_t end = filter.find(";;");
        const std::string_view part = filter.substr(0, end);
        file_type_choice choice{std::string(trimmed(part)), {}};
        const std::size_t open = part.rfind('(');
        const std::size_t close = part.rfind(')');
        if (open != std::string_view::npos && close != std::string_view::npos && close > open) {
            std::string_view patterns = part.substr(open + 1, close - open - 1);
            while (!patterns.empty()) {
                const std::size_t blank = patterns.find(' ');
                if (const std::string_view one = patterns.substr(0, blank); !one.empty())
                    choice.patterns.emplace_back(one);
                patterns.remove_prefix(blank == std::string_view::npos ? patterns.size() : blank + 1);
            }
        }
        if (choice.patterns.empty()) choice.patterns.emplace_back("*");
        choices.push_back(std::move(choice));
        filter.remove_prefix(end == std::string_view::npos ? filter.size() : end + 2);
    }
    if (choices.empty()) choices.push_back({"All files (*)", {"*"}});
    return choices;
}

bool name_matches(std::string_view name, const std::vector<std::string>& patterns, bool any_case) {
    const std::string terminated(name);
    const int flags = FNM_PERIOD | (any_case ? FNM_CASEFOLD : 0);
    return std::any_of(patterns.begin(), patterns.end(), [&](const std::string& pattern) {
        return ::fnmatch(pattern.c_str(), terminated.c_str(), flags) == 0;
    });
}

std::string path_in_folder(const std::string& folder, const std::string& name) {
    if (name.starts_with('/') || folder.empty()) return name;
    return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

std::string parent_folder(const std::string& folder) {
    std::string path = folder;
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace dravik
