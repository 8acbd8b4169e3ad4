// The link validator's command on the main window: mnuchklinks_click shows the validator
// window without waiting; its settings last while the program runs.
#pragma once

#include <QPointer>

#include "publish/ui/linkvalidate.h"
#include "shell/command_registry.h"

namespace dravik {

class link_validator_commands {
public:
    using service_source = std::function<link_validator_services(link_check_settings&)>;

    // Registers the command; `services` gives the window what it works with each time it opens.
    link_validator_commands(QWidget& main_window, service_source services, command_registry& commands);

    // Shows the window, made when none is open, else brought to the front.
    void mnuchklinks_click();
    // The window while it is open, else null.
    linkvalidate* window() const { return window_.data(); }
    link_check_settings& settings() { return settings_; }

private:
    QWidget& main_window_;
    service_source services_;
    link_check_settings settings_;
    QPointer<linkvalidate> window_;
};

}  // namespace dravik
