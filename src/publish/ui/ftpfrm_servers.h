// "Connect to Server": the stored FTP servers by session name, to connect to, add, edit or delete.
#pragma once

#include <QDialog>

#include "publish/ftp_server_store.h"
#include "publish/ui/ftp_window_services.h"

class QListWidget;

namespace dravik {

class ftpfrm_servers : public QDialog {
    Q_OBJECT
public:
    // `fields` are the FTP client window's, which a connection fills from the chosen entry.
    ftpfrm_servers(ftp_client_fields& fields, const ftp_window_services& services, QWidget* parent);

    // Reads the file afresh into the list and selects the first entry.
    void refresh_server_list();

private:
    void cmd_connect_Click();
    void cmd_new_Click();
    void cmd_edit_Click();
    void cmd_delete_Click();
    // The selected position, from 0; -1 when nothing is selected.
    int selected_position() const;

    ftp_client_fields& fields_;
    const ftp_window_services& services_;
    ftp_server_store store_;
    // A list file that cannot be read is said once for each showing of the list.
    bool told_malformed_ = false;
    QListWidget* lst_ftpservers_;
};

}  // namespace dravik
