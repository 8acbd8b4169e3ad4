// The About box ("About"): the product, its version and maker, and the libraries it is built on.
// It keeps its own white look and fonts, answers nothing and leaves every hand-over value alone.
#pragma once

#include <QDialog>

#include "commands/ui/dialog_interface.h"

namespace dravik {

class frmmona : public QDialog {
    Q_OBJECT
public:
    explicit frmmona(QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
};

// Registers the box as "frmmona", made afresh at each showing.
void register_about_box(dialog_interface& dialogs);

}  // namespace dravik
