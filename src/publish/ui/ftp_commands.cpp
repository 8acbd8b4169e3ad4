#include "publish/ui/ftp_commands.h"

#include "publish/ui/ftpfrm.h"
#include "publish/ui/ftpfrm_servers.h"
#include "shell/command_registry.h"

namespace dravik {

ftp_client_commands::ftp_client_commands(QWidget* owner, ftp_window_services services, command_registry& registry)
    : owner_(owner), services_(std::move(services)) {
    registry.add("mnuftpclient_click", [this] { mnuftpclient_click(); });
    registry.add("mnuftp_click", [this] { mnuftp_click(); });
}

void ftp_client_commands::mnuftpclient_click() {
    ftpfrm_servers servers(fields_, services_, owner_);
    servers.exec();
}

void ftp_client_commands::mnuftp_click() {
    // A window already open only comes forward.
    if (modeless_) {
        modeless_->raise();
        modeless_->activateWindow();
        return;
    }
    auto* window = new ftpfrm(fields_, services_, owner_);
    if (!window->load()) {
        delete window;
        return;
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    modeless_ = window;
    window->show();
}

}  // namespace dravik
