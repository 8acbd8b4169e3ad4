// What a command that hands a file or an address to the desktop calls: shell_open in the program,
// a recorder in tests.
#pragma once

#include <functional>
#include <string>

namespace dravik {

// Answers whether the desktop took it.
using desktop_open = std::function<bool(const std::string& file_or_address)>;

}  // namespace dravik
