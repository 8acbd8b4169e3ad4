// A dialog that keeps QDialog's own Escape handling (a bare reject()) away from its Cancel button:
// Escape presses that button, so it runs what a click on it runs.
#pragma once

#include <QDialog>
#include <QKeyEvent>

#include "shared/ui/escape_cancels.h"

namespace dravik {

class dialog_without_cancel : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            press_cancel(*this);
            return;
        }
        QDialog::keyPressEvent(event);
    }
};

}  // namespace dravik
