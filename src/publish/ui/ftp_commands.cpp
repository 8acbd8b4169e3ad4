#include "publish/ui/ftp_commands.h"

#include "publish/ui/ftpfrm.h"
#include "publish/ui/ftpfrm_servers.h"

namespace dravik {

ftp_client_commands::ftp_client_commands(ftp_window_services services, dialog_interface& dialogs)
    : services_(std::move(services)) {
    dialogs.register_dialog("ftpfrm_servers", [this](QWidget* owner, const dialog_parameters&) -> QWidget* {
        return new ftpfrm_servers(fields_, services_, owner);
    });
    dialogs.register_dialog("ftpfrm", [this](QWidget* owner, const dialog_parameters&) -> QWidget* {
        auto* window = new ftpfrm(fields_, services_, owner);
        if (!window->load()) {
            delete window;
            return nullptr;
        }
        return window;
    });
}

}  // namespace dravik
