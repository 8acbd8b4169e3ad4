// The Document menu's "Document Format" command, which opens the clean-up window.
#pragma once

#include <QPointer>

#include <functional>

#include "shell/command_registry.h"
#include "tools/ui/cleanuphtml.h"

namespace dravik {

class cleanup_commands {
public:
    // Registers "mnucleanup_click". `owner` keeps the window in front of it; `look` gives the
    // dialog look as the preferences give it now.
    cleanup_commands(QWidget* owner, open_documents& documents, const tag_dictionary& tags,
                     bool& suppress_editor_events, QWidget* code_editor, dravik::prompts& prompts,
                     std::function<dialog_look()> look, command_registry& commands);
    cleanup_commands(const cleanup_commands&) = delete;
    cleanup_commands& operator=(const cleanup_commands&) = delete;

    // Shows a fresh clean-up window and returns at once; while one is open, brings it forward.
    void mnucleanup_Click();

    // The open window, null when none is.
    cleanuphtml* window() const { return window_.data(); }

private:
    QWidget* owner_;
    window_update_lock redraw_lock_;
    cleanup_services services_;
    std::function<dialog_look()> look_;
    QPointer<cleanuphtml> window_;
};

}  // namespace dravik
