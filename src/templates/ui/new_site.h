// The New Site dialog: records a site's name, local root folder and FTP account in the program
// folder's configuration/sites.xml. Modeless; each showing starts with empty fields.
#pragma once


#include <functional>
#include <string>

#include "platform/prompts.h"
#include "shared/ui/customize_form.h"
#include "shared/ui/dialog_without_cancel.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace dravik {

class dialog_interface;

struct new_site_services {
    std::string program_folder;  // ends with "/"
    dravik::prompts& prompts;
    dialog_look look;
};

class new_site : public dialog_without_cancel {
    Q_OBJECT
public:
    new_site(new_site_services services, QWidget* owner);

private:
    void fill_ftp_site_list();
    void cmdok_Click();

    new_site_services services_;
    QLineEdit* txtsitename_;
    QLineEdit* txtsitefolder_;
    QComboBox* cmbalreadyftp_;
    QLineEdit* txtftpusername_;
    QLineEdit* txtftppassword_;
    QCheckBox* chk_ftp_prompt_;
};

// Registers the dialog by its name, "new_site", made afresh at each showing.
void register_new_site_dialog(dialog_interface& dialogs, std::function<new_site_services()> services);

}  // namespace dravik
