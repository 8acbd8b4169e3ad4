// The named-anchor dialog ("Insert named anchor"): an empty anchor that links can point to, at
// the caret.
#pragma once

#include <functional>

#include "commands/ui/dialog_interface.h"
#include "dialogs/ui/small_insert_services.h"
#include "shared/ui/insert_dialog_frame.h"

class QLineEdit;

namespace dravik {

class insert_named_anchor : public insert_dialog_frame {
    Q_OBJECT
public:
    insert_named_anchor(small_insert_services services, QWidget* owner);

protected:
    void load() override {}

private:
    void ok();

    small_insert_services services_;
    QLineEdit* text1_;
};

// Registers the dialog as "insert_named_anchor", made afresh at each showing.
void register_named_anchor_dialog(dialog_interface& dialogs, std::function<small_insert_services()> services);

}  // namespace dravik
