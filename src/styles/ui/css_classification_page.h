// The Classification page of the "Insert CSS" dialog: clear, cursor, display, float, position and
// visibility; its preview shows them on the sample picture, refreshed only when an entry is chosen.
#pragma once

#include "styles/css_classification.h"
#include "styles/ui/css_category_page.h"

namespace dravik {

class css_classification_page : public css_category_page {
    Q_OBJECT
public:
    css_classification_page(const css_page_services& services, QWidget* parent);

    void fill_lists() override;
    std::string add_css(std::string rule) const override;
    void preview(dialog_preview& preview) override;

    classification_fields fields() const;

private:
    std::string program_folder_;
    QComboBox* cmbclclear_;
    QComboBox* cmbclcursor_;
    QComboBox* cmbcldisplay_;
    QComboBox* cmbclfloat_;
    QComboBox* cmbclposition_;
    QComboBox* cmbclvisibility_;
};

}  // namespace dravik
