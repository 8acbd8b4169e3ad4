// The Border page of the "Insert CSS" dialog: for each side a style, a width with its unit and a
// colour with its chooser, in three groups, and the hint to choose the styles first.
#pragma once

#include <array>

#include "styles/css_border.h"
#include "styles/ui/css_category_page.h"

namespace dravik {

class css_border_page : public css_category_page {
    Q_OBJECT
public:
    css_border_page(const css_page_services& services, QWidget* parent);

    void fill_lists() override;
    std::string add_css(std::string rule) const override;
    void preview(dialog_preview& preview) override;

    border_fields fields() const;

private:
    css_page_services services_;
    // Top, bottom, left, right.
    std::array<QComboBox*, 4> styles_{};
    std::array<QComboBox*, 4> widths_{};
    std::array<QComboBox*, 4> width_units_{};
    std::array<QLineEdit*, 4> colours_{};
    std::array<QPushButton*, 4> colour_buttons_{};
};

}  // namespace dravik
