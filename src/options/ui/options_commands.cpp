#include "options/ui/options_commands.h"

#include "options/ui/frm_options.h"

namespace dravik {

options_commands::options_commands(QWidget* main_window, std::string program_folder, prompts& ui,
                                   std::function<dialog_look()> look, options_reloads reloads,
                                   command_registry& commands)
    : main_window_(main_window),
      program_folder_(std::move(program_folder)),
      ui_(ui),
      look_(std::move(look)),
      reloads_(std::move(reloads)) {
    for (const char* name : {"mnupreferences_click", "mnuoptions_click"}) commands.add(name, [this] { show_options(); });
}

frm_options& options_commands::show_options(const std::string& page) {
    if (!frm_options_) frm_options_ = new frm_options(main_window_, program_folder_, ui_, look_(), reloads_);
    if (!page.empty()) frm_options_->choose_page(QString::fromStdString(page));
    frm_options_->show();
    frm_options_->raise();
    frm_options_->activateWindow();
    return *frm_options_;
}

}  // namespace dravik
