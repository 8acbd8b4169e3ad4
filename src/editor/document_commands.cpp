#include "editor/document_commands.h"

namespace dravik {

void register_document_commands(command_registry& commands, open_documents& documents) {
    commands.add("mnunew_click", [&documents] { documents.mnunew_Click(); });
    commands.add("mnuclose_click", [&documents] { documents.close_current_document(false); });
    commands.add("mnucloseall_click", [&documents] { documents.close_all_documents(false); });
}

}  // namespace dravik
