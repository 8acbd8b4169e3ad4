// The dialog that opens a web page as a new document ("Please specify the URL of the internet
// webpage"): OK downloads the address typed; a failed download keeps the dialog open with it.
#pragma once

#include <QDialog>

#include <functional>
#include <string>

#include "shared/ui/customize_form.h"

class QLineEdit;

namespace dravik {

class frm_open_from_internet : public QDialog {
    Q_OBJECT
public:
    // Opens the address as a new document; false when it could not (the user has been told).
    using opener = std::function<bool(const std::string& url)>;

    frm_open_from_internet(QWidget* parent, opener open, const dialog_look& look);

private:
    void cmd_ok_Click();

    QLineEdit* txt_url_;
    opener open_;
};

}  // namespace dravik
