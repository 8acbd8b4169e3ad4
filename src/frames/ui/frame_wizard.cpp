#include "frames/ui/frame_wizard.h"

#include "commands/ui/dialog_interface.h"
#include "frames/ui/frmsdetail.h"
#include "frames/ui/frmwiz.h"

namespace dravik {

void run_frame_wizard(const frame_wizard_services& services, QWidget* owner) {
    // Hiding a dialog ends its modal run, so the chooser cannot step aside for the details page
    // inside its own: each window runs here in turn instead.
    frmwiz chooser(services.look, services.hand_over, owner);
    for (;;) {
        if (chooser.exec() != QDialog::Accepted) return;
        frmsdetail page(services, chooser.frameset_layout(), chooser.layout_name(), owner);
        if (page.exec() != frmsdetail::back) return;
    }
}

void register_frame_wizard(dialog_interface& dialogs, std::function<frame_wizard_services()> services) {
    dialogs.register_run("frmwiz", [services = std::move(services)](QWidget* owner, const dialog_parameters&) {
        run_frame_wizard(services(), owner);
    });
}

}  // namespace dravik
