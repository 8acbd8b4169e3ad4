// The File menu's commands that open and close documents.
#pragma once

#include "editor/open_documents.h"
#include "shell/command_registry.h"

namespace dravik {

// "mnunew_click", "mnuclose_click" and "mnucloseall_click".
void register_document_commands(command_registry& commands, open_documents& documents);

}  // namespace dravik
