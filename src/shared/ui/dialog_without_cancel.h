// A dialog with no cancel button: Esc leaves it open, as the dialogs designed that way expect.
#pragma once

#include <QDialog>
#include <QKeyEvent>

namespace dravik {

class dialog_without_cancel : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) return;
        QDialog::keyPressEvent(event);
    }
};

}  // namespace dravik
