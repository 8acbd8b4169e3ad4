#include "editor/preview_copies.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

#include "editor/recovery_copies.h"
#include "editor/recovery_copy_names.h"
#include "platform/program_folder.h"

namespace dravik {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view page_extension = ".html";
constexpr std::string_view xhtml_extension = ".xhtml";

// The folder made if missing, and answered only when it is a folder (not a link) of the user's
// that nobody else may enter, made so when `make_private`; else "" and why.
std::string own_private_folder(const std::string& folder, std::string& error, bool make_private = true) {
    const std::string path = folder.substr(0, folder.size() - 1);
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        error = path + ": " + std::strerror(errno);
        return "";
    }
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        error = path + ": " + std::strerror(errno);
        return "";
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
        error = path + " is not a folder of yours";
        return "";
    }
    if ((info.st_mode & 077) != 0 && (!make_private || ::chmod(path.c_str(), 0700) != 0)) {
        error = make_private ? path + ": " + std::strerror(errno) : path + " may be entered by others";
        return "";
    }
    return folder;
}

std::string in_folder(std::string folder, const std::string& name) {
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder + "/" + name;
}

}  // namespace

std::vector<std::string> preview_copy_places(const std::string& program_folder) {
    std::vector<std::string> places;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/')
        places.push_back(in_folder(runtime, "dravik-previews/"));
    // The program folder may be shared by several users: each has a folder of their own there.
    if (!program_folder.empty())
        places.push_back(in_folder(program_folder, std::string(private_previews_prefix) + std::to_string(::geteuid()) + "/"));
    return places;
}

namespace {

// A regular file of the user's, looked at without following a link.
bool own_regular_file(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

// The runs whose recovery copies wait in the program's places for a start to offer them.
std::set<std::string> runs_with_waiting_recovery_copies() {
    std::set<std::string> runs;
    for (const std::string& place : {recovery_folder(), runtime_recovery_folder()}) {
        if (place.empty()) continue;
        for (const fs::path& copy : named_copies(place, recovery_extension)) runs.insert(parse_copy_name(copy)->run);
    }
    return runs;
}

}  // namespace

std::string preview_copy_place(const std::string& program_folder, std::string& error) {
    std::string reasons;
    for (const std::string& place : preview_copy_places(program_folder)) {
        std::string why;
        if (std::string folder = own_private_folder(place, why); !folder.empty()) return folder;
        reasons += (reasons.empty() ? "" : "; ") + why;
    }
    error = "The preview's copy has no private folder to be kept in (" + reasons + ")";
    return "";
}

std::string get_preview_temp_filename(std::string& temp_filename, bool xhtml, const std::string& program_folder,
                                      std::string& error) {
    if (!temp_filename.empty()) return temp_filename;
    const std::string place = preview_copy_place(program_folder, error);
    if (place.empty()) return "";
    // Numbered for this run from one count, so two pages never share a name even before either
    // copy is written.
    static std::size_t next = 0;
    const fs::path name = next_own_name(place, false, xhtml ? xhtml_extension : page_extension, next);
    next = parse_copy_name(name)->number + 1;
    temp_filename = name.string();
    return temp_filename;
}

bool ready_preview_copy_folder(const std::string& copy, std::string& error) {
    // Only a folder made here is given its mode: the copy's name may not be one of the places.
    return !own_private_folder(copy.substr(0, copy.rfind('/') + 1), error, false).empty();
}

void remove_preview_copy(std::string& temp_filename) {
    if (temp_filename.empty()) return;
    if (own_regular_file(temp_filename)) ::unlink(temp_filename.c_str());
    temp_filename.clear();
}

void remove_leftover_preview_copies(const std::string& program_folder) {
    const std::string own = this_run();
    // A run that ended without a word may have left text in its preview's copy that it typed after
    // its last recovery copy: that copy goes only once its recovery copies were offered and answered.
    const std::set<std::string> waiting = runs_with_waiting_recovery_copies();
    for (const std::string& place : preview_copy_places(program_folder)) {
        struct stat info {};
        // A place that is not the user's private folder holds nothing of the program's.
        if (::lstat(place.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
            (info.st_mode & 077) != 0)
            continue;
        for (std::string_view extension : {page_extension, xhtml_extension})
            for (const fs::path& file : named_copies(place, extension)) {
                const copy_name name = *parse_copy_name(file);
                if (name.run.empty() || name.run == own || held_by_another_run(name) || waiting.contains(name.run))
                    continue;
                if (own_regular_file(file.string())) ::unlink(file.c_str());
            }
    }
}

}  // namespace dravik
