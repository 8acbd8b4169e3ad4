// The dialog that asks where the image-map program is installed, stores that folder and starts
// the program; and the Tools command that shows it only while no usable folder is stored.
#pragma once

#include <QDialog>

#include <functional>

#include "platform/desktop_open.h"
#include "platform/prompts.h"
#include "shell/command_registry.h"
#include "shared/ui/customize_form.h"
#include "tools/image_map_launcher.h"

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
    frm_areaweave_path(QWidget* parent, const image_map_launch_services& services);

    // Browse: the chosen folder goes into the box; a cancelled folder dialog leaves it as it was.
    void Command1_Click();
    // OK: a folder without the program is told and the dialog stays; else the folder is stored
    // as typed, the program started and the dialog closed.
    void cmd_ok_Click();

private:
    const image_map_launch_services& services_;
    QLineEdit* txt_areaweave_;
};

// Tools > Areaweave: starts the program from the stored folder, or shows the dialog when none
// is stored or the stored one lacks the program (after saying so).
void mnuareaweave_click(QWidget* parent, const image_map_launch_services& services);

// Registers mnuareaweave_click, starting the program through the desktop; a program that will not
// start shows nothing.
void register_image_map_launcher(command_registry& commands, QWidget& parent, settings_store& settings,
                                 dravik::prompts& prompts, std::function<dialog_look()> look);

}  // namespace dravik
