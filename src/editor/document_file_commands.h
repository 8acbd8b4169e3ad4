// The commands that open and save documents, by name.
#pragma once

#include "editor/document_files.h"
#include "shell/command_registry.h"

namespace dravik {

// "mnuopen_click", "mnusave_click", "mnusaveas_click", "mnusaveall_click", the template save
// "mnusaveastemplate_click" and the record reading "mnudddopen_click" (which no menu offers), and
// the recent files "mnurecf1_click" to "mnurecf7_click".
void register_document_file_commands(command_registry& commands, document_files& files);

}  // namespace dravik
