// Tools > "Areaweave": starting the separate image-map program from the folder the user installed
// it in, which the settings keep under "Startup" / "Areaweave_Path", and asking for that folder
// while none usable is stored.
#pragma once

#include <functional>
#include <string>

#include "platform/desktop_open.h"
#include "platform/prompts.h"
#include "platform/settings_store.h"
#include "shell/command_registry.h"

namespace dravik {

inline constexpr const char* areaweave_program = "HVAreaweave.exe";
// The folder dialog's system name and caption.
inline constexpr const char* areaweave_dialog = "frm_areaweave_path";
inline constexpr const char* areaweave_dialog_caption = "Select Halvern Software Areaweave installation directory";

// The program's path in `folder`, a "/" put between them unless the folder ends with one.
std::string areaweave_program_path(const std::string& folder);
// Whether `folder` holds the program file.
bool holds_areaweave_program(const std::string& folder);
// What is said of a folder that lacks the program.
std::string missing_program_text(const std::string& folder);

// The stored folder, "" when none is.
std::string stored_areaweave_folder(const settings_store& settings);
// Stores the folder exactly as typed.
void store_areaweave_folder(settings_store& settings, const std::string& typed);

struct image_map_launch {
    settings_store& settings;
    dravik::prompts& prompts;
    desktop_open open;                 // its refusal is not looked at
    std::function<void()> ask_folder;  // the folder dialog, modal
};

// Starts the program from the stored folder; with none stored asks for the folder, and with one
// that lacks the program says so first.
void mnuareaweave_click(const image_map_launch& launch);

// Registers "mnuareaweave_click".
void register_image_map_command(command_registry& commands, image_map_launch launch);

}  // namespace dravik
