#include "platform/program_folder.h"


#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace dravik {

namespace fs = std::filesystem;

namespace {

std::string with_trailing_slash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

bool holds_configuration(const std::string& folder) {
    std::error_code ec;
    return !folder.empty() && fs::is_directory(fs::path(folder) / "configuration", ec);
}

bool writable(const std::string& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// Copies what the installed data has and the folder lacks; existing files are the user's and stay.
// The users' private preview folders are theirs alone: another user cannot read them, and a copy
// would hand their pages on.
bool seed_from(const std::string& installed, const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return false;
    if (installed.empty() || !fs::is_directory(installed, ec)) return true;
    for (fs::directory_iterator entry(installed, ec), end; !ec && entry != end; entry.increment(ec)) {
        if (entry->path().filename().string().starts_with(private_previews_prefix)) continue;
        fs::copy(entry->path(), fs::path(folder) / entry->path().filename(),
                 fs::copy_options::recursive | fs::copy_options::skip_existing, ec);
    }
    return !ec;
}

}  // namespace

program_folder_result resolve_program_folder(const program_folder_places& places) {
    if (!places.home_variable.empty()) {
        std::string folder = with_trailing_slash(places.home_variable);
        std::error_code ec;
        if (fs::is_directory(folder, ec) && writable(folder)) return {folder, ""};
        return {"", "The program folder could not be found or written: " + folder};
    }
    if (holds_configuration(places.executable_folder) && places.executable_folder_writable)
        return {with_trailing_slash(places.executable_folder), ""};

    std::string folder = with_trailing_slash(places.user_data_folder);
    if (places.user_data_folder.empty() || !seed_from(places.installed_data, folder) ||
        !writable(folder))
        return {"", "The program folder could not be found or written: " + folder};
    return {folder, ""};
}

program_folder_places current_program_folder_places() {
    program_folder_places places;
    if (const char* home = std::getenv("DRAVIK_HOME")) places.home_variable = home;

    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) places.executable_folder = exe.parent_path().string();
    places.executable_folder_writable = writable(places.executable_folder);

    std::string data_home;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) data_home = xdg;
    else if (const char* home = std::getenv("HOME")) data_home = std::string(home) + "/.local/share";
    if (!data_home.empty()) places.user_data_folder = data_home + "/dravik";

    // Installed data: beside the executable (a read-only build or bundle) or in ../share/dravik.
    if (holds_configuration(places.executable_folder))
        places.installed_data = places.executable_folder;
    else if (!places.executable_folder.empty()) {
        fs::path shared = fs::path(places.executable_folder).parent_path() / "share" / "dravik";
        if (holds_configuration(shared.string())) places.installed_data = shared.string();
    }
    return places;
}

}  // namespace dravik
