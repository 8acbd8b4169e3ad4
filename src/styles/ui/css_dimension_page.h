// The Dimension page of the "Insert CSS" dialog: height and width in one row, line height below,
// each with its unit; its preview shows the size on the sample picture and the line height on
// three lines of text.
#pragma once

#include "styles/css_dimension.h"
#include "styles/ui/css_category_page.h"

namespace dravik {

class css_dimension_page : public css_category_page {
    Q_OBJECT
public:
    css_dimension_page(const css_page_services& services, QWidget* parent);

    void fill_lists() override;
    std::string add_css(std::string rule) const override;
    void preview(dialog_preview& preview) override;

    dimension_fields fields() const;

private:
    std::string program_folder_;
    QComboBox* cmbdim_height_;
    QComboBox* cmbdim_heightm_;
    QComboBox* cmbdim_width_;
    QComboBox* cmbdim_widthm_;
    QComboBox* cmbdim_lheight_;
    QComboBox* cmbdim_lheightm_;
};

}  // namespace dravik
