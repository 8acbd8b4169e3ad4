// The "Syntax Validation" window: the original text, the options offered and a suggestion, with
// buttons to ignore, change or close. Nothing in the program shows it; Ignore and Close only set
// its two flags.
#pragma once

#include <QDialog>

#include "shared/ui/customize_form.h"

namespace dravik {

class syntaxv : public QDialog {
    Q_OBJECT
public:
    syntaxv(const dialog_look& look, QWidget* owner);

    void cmdignore_Click();
    // Sets the closed flag and unloads the window.
    void cmdclose_Click();

    bool ignore_flag() const { return ignore_; }
    bool closed_flag() const { return closed_; }

private:
    bool ignore_ = false;
    bool closed_ = false;
};

}  // namespace dravik
