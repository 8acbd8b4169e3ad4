#include "options/ui/options_commands.h"

#include "options/ui/frm_options.h"

namespace dravik {

options_commands::options_commands(std::string program_folder, prompts& ui, settings_store& settings,
                                   std::function<dialog_look()> look, options_reloads reloads, dialog_interface& dialogs)
    : program_folder_(std::move(program_folder)),
      ui_(ui),
      settings_(settings),
      look_(std::move(look)),
      reloads_(std::move(reloads)),
      dialogs_(dialogs) {
    dialogs.register_dialog("frm_options", [this](QWidget* owner, const dialog_parameters& set) -> QWidget* {
        auto* dialog = new frm_options(owner, program_folder_, ui_, settings_, look_(), reloads_);
        for (const dialog_parameter& p : set)
            if (p.name == "page") dialog->choose_page(QString::fromStdString(p.value));
        return dialog;
    });
}

frm_options* options_commands::open_dialog() const { return qobject_cast<frm_options*>(dialogs_.open_window("frm_options")); }

}  // namespace dravik
