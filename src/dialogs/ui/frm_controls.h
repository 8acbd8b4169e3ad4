// The component dialog ("Insert Activex Component"): the registered components to pick a class ID
// from (or a class ID typed), and a parameter list. It only answers its object element through
// `last_inserted_text`; the command puts it into the page.
#pragma once

#include <functional>
#include <vector>

#include "commands/ui/dialog_interface.h"
#include "dialogs/registered_controls.h"
#include "shared/ui/insert_dialog_frame.h"

class QLineEdit;
class QTreeWidget;

namespace dravik {

class parameter_list;
struct hand_over_values;

struct frm_controls_services {
    hand_over_values& hand_over;
    prompts& asker;  // says why OK cannot answer
    dialog_look look;
    // The components to list, read afresh at each opening.
    std::function<std::vector<registered_control>()> registered_controls;
};

class frmControls : public insert_dialog_frame {
    Q_OBJECT
public:
    frmControls(frm_controls_services services, QWidget* owner);

protected:
    void load() override;

private:
    void take_listed_class_id();
    void ok();

    frm_controls_services services_;
    QLineEdit* txtclsid_;
    QTreeWidget* lvwControls_;
    parameter_list* parameters_;
};

// What OK says when the CLASSID box gives no class.
inline constexpr const char* no_class_id_text = "Type or choose the class ID of the component to insert.";

// Registers the dialog as "frmControls", made afresh at each showing.
void register_component_dialog(dialog_interface& dialogs, std::function<frm_controls_services()> services);

}  // namespace dravik
