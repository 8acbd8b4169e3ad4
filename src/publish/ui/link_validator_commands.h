// The link validator window ("linkvalidate"), registered with the dialog interface; its settings
// last while the program runs.
#pragma once

#include "commands/ui/dialog_interface.h"
#include "publish/ui/linkvalidate.h"

namespace dravik {

class link_validator_commands {
public:
    using service_source = std::function<link_validator_services(link_check_settings&)>;

    // Registers the window; `services` gives it what it works with each time it opens.
    link_validator_commands(service_source services, dialog_interface& dialogs);

    // The window while it is open, else null.
    linkvalidate* window() const { return qobject_cast<linkvalidate*>(dialogs_.open_window("linkvalidate")); }
    link_check_settings& settings() { return settings_; }

private:
    service_source services_;
    link_check_settings settings_;
    dialog_interface& dialogs_;
};

}  // namespace dravik
