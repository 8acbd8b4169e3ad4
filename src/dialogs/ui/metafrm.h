// The meta-data dialog ("Insert Meta Data"): a meta element of a chosen or typed name, put into
// the page's head, which it makes when the page has none.
#pragma once

#include <functional>

#include "commands/ui/dialog_interface.h"
#include "dialogs/ui/small_insert_services.h"
#include "shared/ui/insert_dialog_frame.h"

class QComboBox;
class QLineEdit;

namespace dravik {

class metafrm : public insert_dialog_frame {
    Q_OBJECT
public:
    metafrm(small_insert_services services, QWidget* owner);

protected:
    void load() override;

private:
    void insert_meta_element();

    small_insert_services services_;
    QComboBox* cmb_metaname_;
    QLineEdit* txt_metacontent_;
};

// Registers the dialog as "metafrm", made afresh at each showing.
void register_meta_dialog(dialog_interface& dialogs, std::function<small_insert_services()> services);

}  // namespace dravik
