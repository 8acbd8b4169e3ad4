// The one rule by which a file's path becomes the path of an address, and an address's path
// becomes a file's path again: byte by byte, never read as text, so a name in any charset, or in
// none, names the same file at the end as at the start.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dravik {

// Every byte but letters, digits, "-", ".", "_", "~" and "/" as "%" and two upper-case
// hexadecimal digits: "/d\xE9/a b#1.gif" gives "/d%E9/a%20b%231.gif".
std::string address_path_of_file(std::string_view path);

// Each escape as its own byte, everything else as it stands: address_path_of_file undone,
// whatever else encoded the same bytes. Nothing for a broken escape or an escaped NUL, which
// name no file.
std::optional<std::string> file_path_of_address(std::string_view address_path);

}  // namespace dravik
