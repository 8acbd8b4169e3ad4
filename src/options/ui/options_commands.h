// The one options dialog of the main window (Edit > Preferences), registered with the dialog
// interface.
#pragma once

#include <functional>
#include <string>

#include "commands/ui/dialog_interface.h"
#include "options/options_session.h"
#include "options/ui/frm_options.h"
#include "platform/prompts.h"
#include "shared/ui/customize_form.h"


namespace dravik {

class options_commands {
public:
    // Registers the options dialog under "frm_options"; a "page" parameter names the list entry
    // whose page comes to the front.
    options_commands(std::string program_folder, prompts& ui, settings_store& settings,
                     std::function<dialog_look()> look, options_reloads reloads, dialog_interface& dialogs);

    // The open dialog, or null.
    frm_options* open_dialog() const;

private:
    std::string program_folder_;
    prompts& ui_;
    settings_store& settings_;
    std::function<dialog_look()> look_;
    options_reloads reloads_;
    dialog_interface& dialogs_;
};

}  // namespace dravik
