// The one-line commands of the menus and the toolbar that put fixed tags around the selection.
#pragma once

#include <span>

#include "commands/recordable_edit.h"
#include "shell/command_registry.h"

namespace dravik {

struct tag_wrap_command {
    const char* name;  // the registered command
    html_wrap wrap;
};

// Every fixed wrapping command, each once.
std::span<const tag_wrap_command> tag_wrap_commands();

// Registers each command of the table on `edit`, which must outlive the registry's use of it.
void register_tag_wrap_commands(command_registry& commands, recordable_edit& edit);

}  // namespace dravik
