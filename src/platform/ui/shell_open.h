// Opening a file or an address as the desktop does (its associated program, the default
// browser), or starting a program.
#pragma once

#include <string>

namespace dravik {

// Answers whether the desktop took it: false for a path that names nothing, or when no program
// would open it.
bool shell_open(const std::string& file_or_address);

}  // namespace dravik
