// Starting the separate image-map program from the folder the user installed it in, which the
// settings keep under "Startup" / "Areaweave_Path".
#pragma once

#include <string>

#include "platform/settings_store.h"

namespace dravik {

inline constexpr const char* areaweave_program = "HVAreaweave.exe";

// The program's path in `folder`, a "/" put between them unless the folder ends with one.
std::string areaweave_program_path(const std::string& folder);
// Whether `folder` holds the program file.
bool holds_areaweave_program(const std::string& folder);

// The stored folder, "" when none is.
std::string stored_areaweave_folder(const settings_store& settings);
// Stores the folder exactly as typed.
void store_areaweave_folder(settings_store& settings, const std::string& typed);

// What the command says before it asks again for a stored folder that lacks the program.
std::string missing_program_text(const std::string& folder);

}  // namespace dravik
