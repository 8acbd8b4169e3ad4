// The dialog that asks where the image-map program is installed, stores that folder and starts
// the program; registered under its system name with the dialog interface.
#pragma once

#include <QDialog>

#include <functional>

#include "commands/image_map_launcher.h"
#include "commands/ui/dialog_interface.h"
#include "shared/ui/customize_form.h"

class QLineEdit;

namespace dravik {

struct image_map_launch_services {
    settings_store& settings;
    dravik::prompts& prompts;
    dialog_look look;
    desktop_open open;
};

class frm_areaweave_path : public QDialog {
    Q_OBJECT
public:
    frm_areaweave_path(QWidget* parent, image_map_launch_services services);

    // Browse: the chosen folder goes into the box; a cancelled folder dialog leaves it as it was.
    void Command1_Click();
    // OK: a folder without the program is told and the dialog stays; else the folder is stored
    // as typed, the program started and the dialog closed.
    void cmd_ok_Click();

private:
    image_map_launch_services services_;
    QLineEdit* txt_areaweave_;
};

// Registers the dialog as "frm_areaweave_path", starting the program through `open`.
void register_image_map_dialog(dialog_interface& dialogs, settings_store& settings, dravik::prompts& prompts,
                               std::function<dialog_look()> look, desktop_open open);

}  // namespace dravik
