// The mouse-over menu wizard ("Insert DHTML Menu"): menu items picked through the link dialog,
// the orientation and three colours, a preview rebuilt at every change, and the table put in place
// of the editor's selection.
#pragma once

#include <functional>
#include <vector>

#include "builders/dhtml_menu.h"
#include "commands/ui/dialog_interface.h"
#include "shared/ui/insert_dialog_frame.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace dravik {

class dialog_preview;
class open_documents;

struct frmjsmenu_services {
    open_documents& documents;  // the shown document, which OK writes into
    hand_over_values& hand_over;
    dialog_interface& dialogs;  // the link dialog, shown as a picker
    dialog_look look;
    std::function<bool()> choose_colour;  // the colour chooser; true when a colour was chosen
};

class frmjsmenu : public insert_dialog_frame {
    Q_OBJECT
public:
    frmjsmenu(frmjsmenu_services services, QWidget* owner);

    std::string calculate_dhtmlmenu_html() const;
    void show_preview();
    const std::vector<dhtml_menu_item>& items() const { return items_; }
    // True from the load step until the window closes.
    bool visibility() const { return visibility_; }
    void set_visibility(bool shown) { visibility_ = shown; }
    dialog_preview& preview() const { return *wbdmenu_; }

    void done(int result) override;

protected:
    void load() override;

private:
    void cmdmadd_Click();
    void cmdmrem_Click();
    void take_colour(QLineEdit& field, QPushButton& button);
    void cmdok_Click();

    frmjsmenu_services services_;
    std::vector<dhtml_menu_item> items_;
    bool visibility_ = false;
    QListWidget* lstmoptions_;
    QRadioButton* chkorhoriz_;
    QLineEdit* txtmout_;
    QLineEdit* txtmover_;
    QLineEdit* txtmlinktext_;
    dialog_preview* wbdmenu_;
};

// Registers the wizard as "frmjsmenu", made afresh at each showing.
void register_dhtml_menu_dialog(dialog_interface& dialogs, std::function<frmjsmenu_services()> services);

}  // namespace dravik
