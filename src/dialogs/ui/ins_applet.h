// The applet dialog ("Insert Applet"): an object element for a Java class file, with its codebase,
// an optional size and a parameter list, put in place of the editor's selection.
#pragma once

#include <functional>

#include "commands/ui/dialog_interface.h"
#include "dialogs/ui/file_address_rows.h"
#include "dialogs/ui/linkins.h"
#include "shared/ui/insert_dialog_frame.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace dravik {

class parameter_list;
class text_stepper;

// The applet dialog needs what the link dialog needs: the shown document, the hand-over values,
// the shared file dialog, the look and the editor shown after an insertion.
using ins_applet_services = linkins_services;

class ins_applet : public insert_dialog_frame {
    Q_OBJECT
public:
    ins_applet(ins_applet_services services, QWidget* owner);

protected:
    void load() override;

private:
    void recompute_address();
    void browse();
    void ok();

    ins_applet_services services_;
    file_address_rows address_rows_{};
    QLineEdit* txt_codebase_;
    QCheckBox* chk_size_;
    text_stepper* txt_width_;
    text_stepper* txt_height_;
    parameter_list* parameters_;
};

// Registers the dialog as "ins_applet", made afresh at each showing.
void register_applet_dialog(dialog_interface& dialogs, std::function<ins_applet_services()> services);

}  // namespace dravik
