#include "tools/ui/document_weight_command.h"

namespace dravik {

document_weight_command::document_weight_command(QWidget& main_window,
                                                 std::function<document_weight_services()> services,
                                                 command_registry& commands)
    : main_window_(main_window), services_(std::move(services)) {
    commands.add("mnudocweight_click", [this] { mnudocweight_click(); });
}

void document_weight_command::mnudocweight_click() {
    if (!window_) window_ = new document_weight(services_(), &main_window_);
    window_->show();
    window_->raise();
}

}  // namespace dravik
