// The Box page of the "Insert CSS" dialog: the four margins above the four paddings, each with its
// unit.
#pragma once

#include <array>

#include "styles/css_box.h"
#include "styles/ui/css_category_page.h"

namespace dravik {

class css_box_page : public css_category_page {
    Q_OBJECT
public:
    explicit css_box_page(QWidget* parent);

    void fill_lists() override;
    std::string add_css(std::string rule) const override;
    void preview(dialog_preview& preview) override;

    box_fields fields() const;

private:
    // Top, bottom, left, right.
    std::array<QComboBox*, 4> margins_{};
    std::array<QComboBox*, 4> margin_units_{};
    std::array<QLineEdit*, 4> paddings_{};
    std::array<QComboBox*, 4> padding_units_{};
};

}  // namespace dravik
