/*
 * Builds the font controls in a four-column grid and turns what they hold into either CSS or a
 * preview page. The constructor creates the combos first, and fill_lists later puts entries into
 * them. The method fields() reads the current texts into one font_fields value, and both add_css
 * and preview start from it, so the rule and the preview are built from the same input.
 */
#include "styles/ui/css_font_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

#include "shared/ui/dialog_controls.h"
#include "shared/ui/font_families.h"
#include "shared/ui/dialog_preview.h"
#include "platform/ui/plain_text.h"

namespace dravik {

css_font_page::css_font_page(QWidget* parent) : css_category_page(QStringLiteral("Font"), parent) {
    cmbfontffamily_ = combo("cmbfontffamily");
    cmbfontfstyle_ = combo("cmbfontfstyle");
    cmbfontfvariant_ = combo("cmbfontfvariant");
    cmbfontweight_ = combo("cmbfontweight");
    cmbfontsize_ = combo("cmbfontsize");
    cmbfontlength_ = combo("cmbfontlength");

    auto* grid = new QGridLayout(this);
    const auto label = [this](const char* text) { return plain_text(new QLabel(QString::fromUtf8(text), this)); };
    grid->addWidget(label("Family:"), 0, 0);
    grid->addWidget(cmbfontffamily_, 0, 1, 1, 3);
    grid->addWidget(label("Style:"), 1, 0);
    grid->addWidget(cmbfontfstyle_, 1, 1);
    grid->addWidget(label("Variant:"), 1, 2);
    grid->addWidget(cmbfontfvariant_, 1, 3);
    grid->addWidget(label("Weight:"), 2, 0);
    grid->addWidget(cmbfontweight_, 2, 1);
    grid->addWidget(label("Size:"), 3, 0);
    grid->addWidget(cmbfontsize_, 3, 1);
    grid->addWidget(cmbfontlength_, 3, 2, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(4, 1);

    for (QComboBox* box : {cmbfontffamily_, cmbfontfstyle_, cmbfontfvariant_, cmbfontweight_, cmbfontlength_})
        refresh_on_click(box);
    refresh_on_click_and_change(cmbfontsize_);
}

void css_font_page::fill_lists() {
    fill_value_lists(font_lists(), {"cmbfontlength"});
    // The blocker lasts until the function returns, so neither adding the families nor clearing
    // the choice sends a signal from this combo.
    const QSignalBlocker quiet(cmbfontffamily_);
    cmbfontffamily_->addItems(installed_font_families());
    // QComboBox selects the first entry when items go into an empty box. Index -1 and an empty
    // edit text undo that, so the page does not open with a family already chosen.
    cmbfontffamily_->setCurrentIndex(-1);
    cmbfontffamily_->setEditText(QString());
}

font_fields css_font_page::fields() const {
    // Values match the members of font_fields by position, so the order here follows the struct
    // and not the page.
    return {text_of(*cmbfontffamily_), length_field(*cmbfontsize_, *cmbfontlength_), text_of(*cmbfontweight_),
            text_of(*cmbfontfvariant_), text_of(*cmbfontfstyle_)};
}

std::string css_font_page::add_css(std::string rule) const { return add_font_css(std::move(rule), fields()); }

void css_font_page::preview(dialog_preview& preview) { preview.show_text(font_preview_page(fields())); }

}  // namespace dravik
