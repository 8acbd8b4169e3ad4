// The FTP windows of the main window, registered with the dialog interface: the server list
// ("ftpfrm_servers", Tools > FTP Client) and the FTP client window ("ftpfrm") with the fields of
// its last showing.
#pragma once

#include "commands/ui/dialog_interface.h"
#include "publish/ui/ftp_window_services.h"

namespace dravik {

class ftp_client_commands {
public:
    ftp_client_commands(ftp_window_services services, dialog_interface& dialogs);

    // The FTP client window's public fields, kept from one showing to the next.
    ftp_client_fields& fields() { return fields_; }

private:
    ftp_window_services services_;
    ftp_client_fields fields_;
};

}  // namespace dravik
