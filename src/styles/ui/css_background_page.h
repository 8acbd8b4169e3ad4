// The Background page of the "Insert CSS" dialog: colour with its chooser, image with the image
// picker, repetition, attachment and the two position values with their units.
#pragma once

#include "styles/css_background.h"
#include "styles/ui/css_category_page.h"

namespace dravik {

class css_background_page : public css_category_page {
    Q_OBJECT
public:
    css_background_page(const css_page_services& services, QWidget* parent);

    void fill_lists() override;
    std::string add_css(std::string rule) const override;
    void preview(dialog_preview& preview) override;

    background_fields fields() const;

private:
    void browse_image();

    css_page_services services_;
    QComboBox* cmbbackgcolor_;
    QPushButton* cmdbackgcolor_;
    QComboBox* cmbbackgimage_;
    QComboBox* cmbbackgrepeat_;
    QComboBox* cmbbackgattachment_;
    QComboBox* cmbbackgposx_;
    QComboBox* cmbbackgposxm_;
    QComboBox* cmbbackgposy_;
    QComboBox* cmbbackgposym_;
};

}  // namespace dravik
