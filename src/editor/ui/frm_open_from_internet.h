// The dialog that opens a web page as a new document ("Please specify the URL of the internet
// webpage"): OK fetches the address typed off the interface thread, with a progress line and
// Cancel; a failed fetch keeps the dialog open with its address.
#pragma once

#include <QDialog>

#include <atomic>
#include <functional>
#include <string>

#include "editor/document_files.h"
#include "platform/background_task.h"
#include "shared/ui/customize_form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace dravik {

class frm_open_from_internet : public QDialog {
    Q_OBJECT
public:
    // Fetches the address, on a thread of its own, until `stop` turns true.
    using fetcher = std::function<fetched_web_page(const std::string& url, const std::atomic<bool>& stop)>;
    // Opens the fetched page as a new document; false when it could not (the user has been told).
    using opener = std::function<bool(fetched_web_page page)>;

    frm_open_from_internet(QWidget* parent, fetcher fetch, opener open, const dialog_look& look);

    bool fetching() const { return fetch_.running(); }

    // Cancel, Escape and the close box stop a fetch under way first.
    void reject() override;

private:
    void cmd_ok_Click();
    void fetched(fetched_web_page page);
    void show_fetching(bool on);

    QLineEdit* txt_url_;
    QPushButton* ok_;
    QLabel* progress_;
    fetcher fetch_page_;
    opener open_;
    background_task fetch_;
};

}  // namespace dravik
