// The folders where file systems are mounted, as the system's table of mounts names them: none of
// them is touched, so a network share that stopped answering cannot hold up a window listing them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dravik {

// "/" first, then the mount points a user keeps files on, in the table's order: those under /dev,
// /proc, /sys, /run, /var/run and /var/lock are the system's own and left out.
std::vector<std::string> mounted_folders();

// The one of `mounts` that holds `path` (the longest that is `path` or a folder above it); "/"
// when none does.
std::string mount_holding(std::string_view path, const std::vector<std::string>& mounts);

}  // namespace dravik
