// The form wizard ("Insert Form"): one empty form element from its fields, which can mail its
// contents, put in place of the editor's selection.
#pragma once

#include <string>

#include "builders/form_markup.h"
#include "builders/ui/form_builder_services.h"
#include "shared/ui/insert_dialog_frame.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

namespace dravik {

class common_attribute_pages;

class ins_form : public insert_dialog_frame {
    Q_OBJECT
public:
    ins_form(form_builder_services services, QWidget* owner);

    form_fields fields() const;
    // The markup of the fields as they stand; it changes nothing.
    std::string calculate_form_html() const;

protected:
    void load() override;

private:
    void email_form_ticked(bool ticked);
    void browse();
    void ok();

    form_builder_services services_;
    QTabWidget* sstab1_;
    QLineEdit* txtname_;
    QLineEdit* txtaction_;
    QComboBox* cmbmethod_;
    QComboBox* cmbenctype_;
    QLineEdit* txtaccept_;
    QLineEdit* txtaccept_charset_;
    QComboBox* cmbtarget_;
    QCheckBox* chk_email_form_;
    QLineEdit* txt_email_;
    QLineEdit* txt_email_subject_;
    common_attribute_pages* common_pages_;
};

}  // namespace dravik
