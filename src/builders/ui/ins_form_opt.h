// The option editor: one option element, or the start tag of one option group, for the option list
// wizard. It answers through `form_option_result` and, after OK, stays until the wizard has read
// the option's text or the group's label from it.
#pragma once

#include <string>

#include "shared/ui/customize_form.h"
#include "shared/ui/insert_dialog_frame.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QTabWidget;

namespace dravik {

class common_attribute_pages;
struct hand_over_values;

class ins_form_opt : public insert_dialog_frame {
    Q_OBJECT
public:
    ins_form_opt(hand_over_values& hand_over, const dialog_look& look, QWidget* owner);
    ~ins_form_opt() override;

    // "option" or "optiongroup" (`MODE`); set before the dialog shows.
    void set_mode(std::string mode) { mode_ = std::move(mode); }
    const std::string& mode() const { return mode_; }

    // `txtopttext` and `txtoptgrplabel` as typed.
    std::string option_text() const;
    std::string group_label() const;

    // Any close but OK (Cancel, the close box) answers "nothing".
    void done(int result) override;

protected:
    void load() override;

private:
    void ok();

    std::string mode_;
    QTabWidget* tabs_;
    QGroupBox* frmopt_;
    QGroupBox* frmoptgrp_;
    QLineEdit* txtopttext_;
    QLineEdit* txtoptvalue_;
    QLineEdit* txtoptlabel_;
    QCheckBox* chkoptselected_;
    QCheckBox* chkoptdisabled_;
    QLineEdit* txtoptgrplabel_;
    QCheckBox* chkoptgrpdisabled_;
    common_attribute_pages* pages_;
};

}  // namespace dravik
