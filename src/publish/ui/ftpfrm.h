// The FTP client window: the current folder of one server beside a local folder, transfers of the
// selected files between them, and the remote folder's management through its menu.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

#include "publish/cftp.h"
#include "publish/ui/ftp_window_services.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace dravik {

class ftpfrm : public QDialog {
    Q_OBJECT
public:
    ftpfrm(ftp_client_fields& fields, const ftp_window_services& services, QWidget* parent);
    ~ftpfrm() override;

    // The load step: the look, a new session, the menu and the connection. When the connection
    // fails the user has been told, the window has closed, and the answer is false.
    bool load();

    // Connects with the public fields and lists the remote folder; throws when it cannot.
    void cmdconnect_Click();
    // Fills the remote list from the session's listing, row i from entry i.
    void display_dir_files();
    void mnudelete();
    void mnucreatedir();
    void mnurename();
    // Fills the local list from the folder box.
    void list_local_folder_files();

    // The session while the window is open; null once it has closed.
    CFtp* session() const { return ftp_.get(); }

protected:
    void done(int result) override;

private:
    void build_controls();
    void btnBrowseDir_Click();
    void cmd_disconnect_Click();
    void cmdupload_Click();
    void cmddownload_Click();
    // The status shown for each file ("Uploading ") and the word of the messages ("uploading").
    struct transfer_words {
        std::string status;
        std::string verb;
    };
    // Moves each selected row of `from` in list order, then refreshes the lists and names the
    // files that failed; an error on the way ends the whole transfer there.
    void transfer_selected(QTreeWidget& from, const transfer_words& words,
                           const std::function<bool(const std::string& name, const std::string& path)>& move,
                           const std::function<void()>& refresh);
    void lvftp_DblClick(QTreeWidgetItem* row);
    void ftpmenu_Click(const std::string& key);
    void set_status(const std::string& text);
    // A transfer needs a local folder: the root of the file system is never used in its place.
    bool has_local_folder();

    ftp_client_fields& fields_;
    const ftp_window_services& services_;
    std::unique_ptr<CFtp> ftp_;
    QCheckBox* chkascii_;
    QCheckBox* chkbinary_;
    QMenuBar* ftpmenu_;
    QLineEdit* txtFolder_;
    QTreeWidget* lvlocal_;
    QTreeWidget* lvftp_;
    QLabel* lblstatus_;
};

}  // namespace dravik
