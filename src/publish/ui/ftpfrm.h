// The FTP client window: the current folder of one server beside a local folder, transfers of the
// selected files between them, and the remote folder's management through its menu.
#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/running_transfer.h"
#include "publish/cftp.h"
#include "publish/ftp_client_logic.h"
#include "publish/ftp_worker.h"
#include "publish/ui/ftp_window_services.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace dravik {

class ftpfrm : public QDialog, public running_transfer {
    Q_OBJECT
public:
    ftpfrm(ftp_client_fields& fields, const ftp_window_services& services, QWidget* parent);
    ~ftpfrm() override;

    // The load step: the look, a new session, the menu, and the connection with the window shown.
    // When the connection fails the user has been told (unless they cancelled it), the window has
    // closed, and the answer is false.
    bool load();

    // Connects with the public fields and lists the remote folder; throws when it cannot, the
    // message saying why ("Could not connect: 530 Login incorrect.").
    void cmdconnect_Click();
    // Fills the remote list from the session's listing, row i from entry i: the first
    // rows_per_piece rows at once, the rest a piece at a time as the event loop turns.
    void display_dir_files();
    static constexpr int rows_per_piece = 256;
    void mnudelete();
    void mnucreatedir();
    void mnurename();
    // Whether `old_name` may be renamed to `new_name`: a new name that is the same entry is no
    // rename; one that is, or may be, on the server already is replaced only after the user's Yes.
    bool may_rename_onto(const std::string& old_name, const std::string& new_name);
    // Fills the local list from the folder box.
    void list_local_folder_files();
    // Lists the parent of the remote folder.
    void cmdup_Click();

    // The session while the window is open; null once it has closed.
    CFtp* session() const { return worker_ ? &worker_->session() : nullptr; }
    // Whether an operation runs on the server now (Cancel then shows).
    bool busy() const { return worker_ && worker_->busy(); }
    bool transfer_running() const override { return busy(); }
    void stop_transfer() override {
        if (worker_) worker_->cancel();
    }

protected:
    void done(int result) override;

private:
    void build_controls();
    void btnBrowseDir_Click();
    void cmd_disconnect_Click();
    void cmdupload_Click();
    void cmddownload_Click();
    // One file of a batch: its name as shown and the move that transfers it.
    struct batch_file {
        std::string name;
        std::function<bool(CFtp&)> move;
        // A download's local file, which a cancel leaves as it was.
        std::string local_path = {};
    };
    struct transfer_outcome {
        std::string failures;  // see add_failed_name
        bool cancelled = false;
        // What was moved and what the cancel stopped, told in the status.
        cancelled_batch done;
        // What the server's answers leave the user to know though the files went (a scratch
        // file that stays, uploads written straight onto their names).
        std::string notes;
    };
    // Moves the files as one operation in the background ("File n of N", Cancel from its start)
    // and notes each failure with its reason, or the cancel.
    transfer_outcome transfer_batch(const std::vector<batch_file>& batch, bool upload);
    // Tells how a transfer of several files ended; a cancel is no error, and its status says
    // what was moved and what was not.
    void finish_transfer(const std::string& verb, const transfer_outcome& outcome);
    void open_remote_folder(const std::string& path);
    void lvftp_DblClick(QTreeWidgetItem* row);
    void ftpmenu_Click(const std::string& key);
    void set_status(const std::string& text);
    // Runs `job` on the session's thread: meanwhile the window's controls wait, the progress and
    // Cancel show (after half a second, or at once for a batch), and the rest of the program
    // answers. Exceptions of the job come through.
    bool in_background(const std::function<bool(CFtp&)>& job, bool batch = false);
    // Lists the current remote folder again and shows it; answers what the status says of a
    // listing that failed or was cancelled, "" once listed.
    std::string list_remote_folder();
    // The next piece of rows of `listing` (a count of the listings shown), unless another has
    // been shown since.
    void add_listed_rows(std::uint64_t listing);
    // Goes on with the rows of the listing shown in a later turn of the event loop.
    void resume_listed_rows();
    void show_progress(qint64 done, qint64 total);
    // A transfer needs a local folder: the root of the file system is never used in its place.
    bool has_local_folder();

    ftp_client_fields& fields_;
    const ftp_window_services& services_;
    std::unique_ptr<ftp_worker> worker_;
    QCheckBox* chkascii_;
    QCheckBox* chkbinary_;
    QMenuBar* ftpmenu_;
    QLineEdit* txtFolder_;
    // The folder the local list was last filled from.
    QString listed_folder_;
    QTreeWidget* lvlocal_;
    QTreeWidget* lvftp_;
    // How many listings the remote list has been filled from.
    std::uint64_t listing_shown_ = 0;
    QLabel* lblstatus_;
    QLabel* lblremotefolder_;
    QLabel* lblprogress_;
    QProgressBar* prgtransfer_;
    QPushButton* cmdcancel_;
    // The controls that wait while an operation runs.
    std::vector<QWidget*> waiting_controls_;
};

}  // namespace dravik
