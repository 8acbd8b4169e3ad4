// The frame wizard: the layout chooser, then the details page for the layout it took, until Finish,
// Cancel or a close box ends both; Back returns to the same chooser, as it was left.
#pragma once

#include <functional>

#include "frames/ui/frame_wizard_services.h"

class QWidget;

namespace dravik {

// Runs the whole wizard over `owner` with a fresh chooser; returns once both windows have closed.
void run_frame_wizard(const frame_wizard_services& services, QWidget* owner);

// Registers the wizard as "frmwiz".
void register_frame_wizard(dialog_interface& dialogs, std::function<frame_wizard_services()> services);

}  // namespace dravik
