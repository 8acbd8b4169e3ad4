// A name a server lists is the name of one entry in the listed folder, never a path: which names
// may be transferred, and where the local copy of one may be written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dravik {

// False for "", ".", "..", and a name holding "/", "\", a NUL or another control byte (below 0x20,
// or 0x7F): such a name would lead out of the folder or break a command line.
bool is_usable_remote_name(std::string_view name);

// The path `name` is written to inside `folder`: the folder resolved (links followed), then the
// name. Nothing when the name is unusable, the folder cannot be resolved, or the resolved target
// does not stand directly in the resolved folder (a link there leading elsewhere), or the name is
// longer than the local file system allows.
std::optional<std::string> local_path_inside(const std::string& folder, std::string_view name);

}  // namespace dravik
