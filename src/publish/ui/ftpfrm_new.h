// The editor of one stored FTP server ("FTP Servers - New Connection" or "- Edit Connection").
#pragma once

#include <QDialog>

#include <functional>

#include "publish/ftp_server_store.h"
#include "publish/ui/ftp_window_services.h"

class QLineEdit;

namespace dravik {

class ftpfrm_new : public QDialog {
    Q_OBJECT
public:
    // Edits the server at `EDIT_INDEX` (from 0) when `EDIT_CONNECTION` is set, else adds one.
    // After a save `saved` runs, so the list shows the change.
    ftpfrm_new(bool EDIT_CONNECTION, int EDIT_INDEX, const ftp_window_services& services,
               std::function<void()> saved, QWidget* parent);

private:
    void cmd_ok_Click();
    ftp_server_entry typed() const;

    bool EDIT_CONNECTION_;
    int EDIT_INDEX_;
    ftp_server_store store_;
    const ftp_window_services& services_;
    std::function<void()> saved_;
    QLineEdit* txt_session_;
    QLineEdit* txt_hostname_;
    QLineEdit* txt_port_;
    QLineEdit* txt_username_;
    QLineEdit* txt_password_;
    QLineEdit* txt_remotedir_;
    QLineEdit* txt_proxy_;
};

}  // namespace dravik
