// "Link Check Settings": the threads and retries a link check runs with.
#pragma once

#include <QDialog>

#include "platform/prompts.h"
#include "publish/link_check_settings.h"
#include "shared/ui/customize_form.h"

class QLineEdit;

namespace dravik {

class link_check_settings_window : public QDialog {
    Q_OBJECT
public:
    // Edits `settings`, which change only on an OK with both numbers in bounds.
    link_check_settings_window(QWidget* parent, link_check_settings& settings, prompts& asker, const dialog_look& look);

    // OK: stores both numbers and closes; a number out of bounds is told and the window stays.
    void confirm();

private:
    link_check_settings& settings_;
    prompts& prompts_;
    QLineEdit* txtthreads_;
    QLineEdit* txtretries_;
};

}  // namespace dravik
