/*
 * Registers a factory that binds each new window to settings_ by reference; it captures this,
 * which must outlive its use.
 */
#include "publish/ui/link_validator_commands.h"

namespace dravik {

link_validator_commands::link_validator_commands(service_source services, dialog_interface& dialogs)
    : services_(std::move(services)), dialogs_(dialogs) {
    dialogs.register_dialog("linkvalidate", [this](QWidget* owner, const dialog_parameters&) -> QWidget* {
        return new linkvalidate(services_(settings_), owner);
    });
}

}  // namespace dravik
