// File > External Preview's browsers: the editor's text written to the program folder's temporary
// page and the chosen browser started with that page's address.
#pragma once

#include <string>

#include "shell/command_registry.h"
#include "shell/external_browsers.h"

namespace dravik {

class document_area;
class prompts;

// The temporary page, inside the program folder; every launch writes it again.
inline constexpr const char* external_browser_page = "___888temp888.html";

struct external_browser_services {
    document_area& documents;
    const external_browser_table& external_browser_paths;
    std::string program_folder;  // ends with "/"
    dravik::prompts& prompts;
};

// Registers "mnuextsec1_click" to "mnuextsec5_click": command k starts the program of slot k. A
// program that does not start is not told; a page that cannot be written is.
void register_external_browser_commands(command_registry& commands, const external_browser_services& services);

}  // namespace dravik
