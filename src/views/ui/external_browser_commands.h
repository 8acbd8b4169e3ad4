// File > External Preview's browsers: the editor's text written to the document's preview copy,
// beside the document so its relative addresses resolve, and the chosen browser started with that
// copy's address.
#pragma once

#include <string>

#include "shell/command_registry.h"
#include "shell/external_browsers.h"

namespace dravik {

class document_area;
class prompts;

struct external_browser_services {
    document_area& documents;
    const external_browser_table& external_browser_paths;
    std::string program_folder;  // ends with "/"; an untitled page's copy goes here
    dravik::prompts& prompts;
};

// Registers "mnuextsec1_click" to "mnuextsec5_click": command k starts the program of slot k. A
// copy that cannot be written is told, and so is a program that cannot be started, with its path
// and the reason.
void register_external_browser_commands(command_registry& commands, const external_browser_services& services);

}  // namespace dravik
