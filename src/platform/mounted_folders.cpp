#include "platform/mounted_folders.h"

#include <mntent.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace dravik {

namespace {

// Whether `path` is `folder` or lies below it.
bool within(std::string_view path, std::string_view folder) {
    if (folder == "/") return path.starts_with('/');
    return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

bool systems_own(std::string_view mount) {
    static constexpr std::array<std::string_view, 6> system_folders{"/dev", "/proc", "/sys", "/run", "/var/run", "/var/lock"};
    return std::any_of(system_folders.begin(), system_folders.end(),
                       [mount](std::string_view folder) { return within(mount, folder); });
}

}  // namespace

std::vector<std::string> mounted_folders() {
    std::vector<std::string> folders{"/"};
    // Read from the table alone (the library undoes its escapes, "\040" for a blank): asking a
    // mount for its size or state waits for as long as a stalled share does not answer.
    std::FILE* table = ::setmntent("/proc/self/mounts", "re");
    if (!table) return folders;
    mntent entry{};
    char buffer[4096];
    while (::getmntent_r(table, &entry, buffer, sizeof buffer)) {
        const std::string mount = entry.mnt_dir;
        if (!mount.starts_with('/') || systems_own(mount) || std::string_view(entry.mnt_type) == "rootfs") continue;
        if (std::find(folders.begin(), folders.end(), mount) == folders.end()) folders.push_back(mount);
    }
    ::endmntent(table);
    return folders;
}

std::string mount_holding(std::string_view path, const std::vector<std::string>& mounts) {
    std::string holding = "/";
    for (const std::string& mount : mounts)
        if (within(path, mount) && mount.size() > holding.size()) holding = mount;
    return holding;
}

}  // namespace dravik
