#include "editor/document_file_commands.h"

#include "shell/recent_files.h"

namespace dravik {

void register_document_file_commands(command_registry& commands, document_files& files) {
    commands.add("mnuopen_click", [&files] { files.mnuOpen_Click(); });
    commands.add("mnusave_click", [&files] { files.save_document(); });
    commands.add("mnusaveas_click", [&files] { files.save_document_as(); });
    commands.add("mnusaveall_click", [&files] { files.mnusaveall_Click(); });
    commands.add("mnusaveastemplate_click", [&files] { files.save_document_as_template(); });
    commands.add("mnudddopen_click", [&files] { files.mnudddopen_Click(); });
    for (int n = 1; n <= recent_file_count; ++n)
        commands.add(recent_file_key(n) + "_click", [&files, n] { files.open_recent_file(n); });
}

}  // namespace dravik
