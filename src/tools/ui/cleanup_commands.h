// The clean-up window ("cleanuphtml"), registered with the dialog interface; the Document menu's
// "Document Format" command shows it and records what it changed.
#pragma once

#include <functional>

#include "commands/ui/dialog_interface.h"
#include "tools/ui/cleanuphtml.h"

namespace dravik {

class cleanup_commands {
public:
    // Registers the window under "cleanuphtml". `look` gives the dialog look as the preferences give
    // it now.
    cleanup_commands(open_documents& documents, const tag_dictionary& tags,
                     bool& suppress_editor_events, QWidget* code_editor, dravik::prompts& prompts,
                     std::function<dialog_look()> look, dialog_interface& dialogs);
    cleanup_commands(const cleanup_commands&) = delete;
    cleanup_commands& operator=(const cleanup_commands&) = delete;

private:
    window_update_lock redraw_lock_;
    cleanup_services services_;
    std::function<dialog_look()> look_;
};

}  // namespace dravik
