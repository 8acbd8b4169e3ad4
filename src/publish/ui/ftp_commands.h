// The FTP commands of the main window: Tools > FTP Client shows the server list, and a command no
// menu offers shows the FTP client window with the fields of its last showing.
#pragma once

#include <QPointer>

#include "publish/ui/ftp_window_services.h"

class QWidget;

namespace dravik {

class command_registry;
class ftpfrm;

class ftp_client_commands {
public:
    // Registers `mnuftpclient_click` and `mnuftp_click`.
    ftp_client_commands(QWidget* owner, ftp_window_services services, command_registry& registry);

    // The FTP client window's public fields, kept from one showing to the next.
    ftp_client_fields& fields() { return fields_; }

private:
    void mnuftpclient_click();
    void mnuftp_click();

    QWidget* owner_;
    ftp_window_services services_;
    ftp_client_fields fields_;
    QPointer<ftpfrm> modeless_;
};

}  // namespace dravik
