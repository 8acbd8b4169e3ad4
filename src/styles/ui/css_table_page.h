// The Table page of the "Insert CSS" dialog: border collapsing and layout, in one row. It has no
// preview and its controls ask for none.
#pragma once

#include "styles/css_table.h"
#include "styles/ui/css_category_page.h"

namespace dravik {

class css_table_page : public css_category_page {
    Q_OBJECT
public:
    explicit css_table_page(QWidget* parent);

    void fill_lists() override;
    std::string add_css(std::string rule) const override;

    table_fields fields() const;

private:
    QComboBox* cmbtablebordercollapse_;
    QComboBox* cmbtabletlayout_;
};

}  // namespace dravik
