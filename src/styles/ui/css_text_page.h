// The Text page of the "Insert CSS" dialog: indent, colour with its chooser, alignment, the five
// decoration boxes, transformation, white space and the two spacings with their units.
#pragma once

#include <array>

#include "styles/css_text.h"
#include "styles/ui/css_category_page.h"

class QCheckBox;

namespace dravik {

class css_text_page : public css_category_page {
    Q_OBJECT
public:
    css_text_page(const css_page_services& services, QWidget* parent);

    void fill_lists() override;
    std::string add_css(std::string rule) const override;
    void preview(dialog_preview& preview) override;

    text_fields fields() const;

private:
    css_page_services services_;
    QLineEdit* txttextindent_;
    QComboBox* cmbtextindm_;
    QLineEdit* txttextcolor_;
    QPushButton* cmdtextcolor_;
    QComboBox* cmbtextalign_;
    std::array<QCheckBox*, 5> chktextdecoration_{};  // named "chktextdecoration_" and the index
    QComboBox* cmbtexttransform_;
    QComboBox* cmbtextwhitesp_;
    QComboBox* cmbtextlettersp_;
    QComboBox* cmbtextletterspm_;
    QComboBox* cmbtextwordsp_;
    QComboBox* cmbtextwordspm_;
};

}  // namespace dravik
