#include "publish/ui/link_validator_commands.h"

namespace dravik {

link_validator_commands::link_validator_commands(QWidget& main_window, service_source services,
                                                 command_registry& commands)
    : main_window_(main_window), services_(std::move(services)) {
    commands.add("mnuchklinks_click", [this] { mnuchklinks_click(); });
}

void link_validator_commands::mnuchklinks_click() {
    if (!window_) window_ = new linkvalidate(services_(settings_), &main_window_);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

}  // namespace dravik
