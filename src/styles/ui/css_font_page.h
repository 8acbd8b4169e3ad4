// The Font page of the "Insert CSS" dialog: the screen's font families, style, variant, weight
// and size with its unit.
#pragma once

#include "styles/css_font.h"
#include "styles/ui/css_category_page.h"

namespace dravik {

class css_font_page : public css_category_page {
    Q_OBJECT
public:
    explicit css_font_page(QWidget* parent);

    // The five lists, then the families in the order the system gives them.
    void fill_lists() override;
    std::string add_css(std::string rule) const override;
    void preview(dialog_preview& preview) override;

    font_fields fields() const;

private:
    QComboBox* cmbfontffamily_;
    QComboBox* cmbfontfstyle_;
    QComboBox* cmbfontfvariant_;
    QComboBox* cmbfontweight_;
    QComboBox* cmbfontsize_;
    QComboBox* cmbfontlength_;
};

}  // namespace dravik
