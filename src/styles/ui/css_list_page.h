// The List page of the "Insert CSS" dialog: marker type, marker image with the image picker, and
// marker position; its preview is a five-item ordered list.
#pragma once

#include "styles/css_list.h"
#include "styles/ui/css_category_page.h"

namespace dravik {

class css_list_page : public css_category_page {
    Q_OBJECT
public:
    css_list_page(const css_page_services& services, QWidget* parent);

    void fill_lists() override;
    std::string add_css(std::string rule) const override;
    void preview(dialog_preview& preview) override;

    css_list_fields fields() const;

private:
    void browse_image();

    css_page_services services_;
    QComboBox* cmblist_style_type_;
    QComboBox* cmblist_style_image_;
    QComboBox* cmblist_style_position_;
};

}  // namespace dravik
