/*
 * Looks for the program file in the stored folder and opens it, or asks for a folder when the file
 * is not there. The check is made anew at each click, so a program moved since the last one is
 * noticed. After asking, the click ends without looking at the folder again.
 */
#include "commands/image_map_launcher.h"

#include <filesystem>

#include "shared/paths_and_urls.h"

namespace dravik {

std::string areaweave_program_path(const std::string& folder) {
    return add_trailing_backslash(folder) + areaweave_program;
}

bool holds_areaweave_program(const std::string& folder) {
    std::error_code error;
    // An empty folder is turned down before a path is built from it. The error_code form makes a
    // failed lookup count as "not there" instead of throwing.
    return !folder.empty() && std::filesystem::is_regular_file(areaweave_program_path(folder), error);
}

std::string missing_program_text(const std::string& folder) {
    return "The image-map program was not found in " + folder + ". Please choose its folder.";
}

std::string stored_areaweave_folder(const settings_store& settings) {
    return settings.get("Startup", "Areaweave_Path", "");
}

void store_areaweave_folder(settings_store& settings, const std::string& typed) {
    settings.set("Startup", "Areaweave_Path", typed);
}

void mnuareaweave_click(const image_map_launch& launch) {
    const std::string folder = stored_areaweave_folder(launch.settings);
    if (holds_areaweave_program(folder)) {
        launch.open(areaweave_program_path(folder));
        return;
    }
    if (!folder.empty()) launch.prompts.show(missing_program_text(folder), message_icon::warning);
    launch.ask_folder();
}

void register_image_map_command(command_registry& commands, image_map_launch launch) {
    commands.add("mnuareaweave_click", [launch = std::move(launch)] { mnuareaweave_click(launch); });
}

}  // namespace dravik
