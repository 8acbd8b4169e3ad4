// Edit > Preferences: the one options dialog of the main window, shown modelessly, and the
// commands that show it.
#pragma once

#include <QPointer>

#include <functional>
#include <string>

#include "options/options_session.h"
#include "options/ui/frm_options.h"
#include "platform/prompts.h"
#include "shared/ui/customize_form.h"
#include "shell/command_registry.h"

class QWidget;

namespace dravik {

class options_commands {
public:
    // Registers mnupreferences_click and mnuoptions_click.
    options_commands(QWidget* main_window, std::string program_folder, prompts& ui, std::function<dialog_look()> look,
                     options_reloads reloads, command_registry& commands);

    // Shows the dialog (building it when it is not open, otherwise only raising it) with the page
    // of that list text in front; "" leaves the pages as they are.
    frm_options& show_options(const std::string& page = "");

    // The open dialog, or null.
    frm_options* open_dialog() const { return frm_options_; }

private:
    QWidget* main_window_;
    std::string program_folder_;
    prompts& ui_;
    std::function<dialog_look()> look_;
    options_reloads reloads_;
    QPointer<frm_options> frm_options_;
};

}  // namespace dravik
