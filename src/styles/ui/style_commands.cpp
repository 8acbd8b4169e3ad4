#include "styles/ui/style_commands.h"

#include "editor/open_documents.h"
#include "styles/ui/frmcss.h"

namespace dravik {

void register_style_dialogs(dialog_interface& dialogs, style_dialog_services services) {
    dialogs.register_dialog("frmcss", [s = std::move(services)](QWidget* owner, const dialog_parameters&) -> QWidget* {
        if (!s.documents.shown_document()) return nullptr;
        return new frmcss({s.documents, s.hand_over, s.asker, s.tags, s.program_folder, s.look()}, owner);
    });
}

}  // namespace dravik
