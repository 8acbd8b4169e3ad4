// The Positioning page of the "Insert CSS" dialog: the four offsets with their units, overflow,
// vertical alignment with its unit and the stacking order. It has no preview and its controls ask
// for none.
#pragma once

#include <array>

#include "styles/css_positioning.h"
#include "styles/ui/css_category_page.h"

namespace dravik {

class css_positioning_page : public css_category_page {
    Q_OBJECT
public:
    explicit css_positioning_page(QWidget* parent);

    void fill_lists() override;
    std::string add_css(std::string rule) const override;

    positioning_fields fields() const;

private:
    // Top, bottom, left, right.
    std::array<QComboBox*, 4> offsets_{};
    std::array<QComboBox*, 4> offset_units_{};
    QComboBox* cmbposoverflow_;
    QComboBox* cmbposvalign_;
    QComboBox* cmbposvalignm_;
    QComboBox* cmbposzindex_;
};

}  // namespace dravik
