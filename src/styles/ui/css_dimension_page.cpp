/*
 * Lays out height, width and line height, each as a value with a unit, and turns them into
 * declarations or a preview page. Values ask for a preview on a pick or an edit, units on a pick
 * only. fields() pairs each value with its unit and the flag for a chosen unit, and add_css and
 * preview both start from that fresh reading.
 */
#include "styles/ui/css_dimension_page.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "shared/ui/dialog_preview.h"
#include "platform/ui/plain_text.h"

namespace dravik {

css_dimension_page::css_dimension_page(const css_page_services& services, QWidget* parent)
    : css_category_page(QStringLiteral("Dimension"), parent), program_folder_(services.program_folder) {
    cmbdim_height_ = combo("cmbdim_height");
    cmbdim_heightm_ = combo("cmbdim_heightm");
    cmbdim_width_ = combo("cmbdim_width");
    cmbdim_widthm_ = combo("cmbdim_widthm");
    cmbdim_lheight_ = combo("cmbdim_lheight");
    cmbdim_lheightm_ = combo("cmbdim_lheightm");

    auto* grid = new QGridLayout(this);
    // A field takes three columns: Width starts at 3 and fills 3, 4 and 5, which leaves column 6
    // to take the spare width.
    const auto field = [this, grid](int row, int column, const char* label, QComboBox* value, QComboBox* unit) {
        grid->addWidget(plain_text(new QLabel(QString::fromUtf8(label), this)), row, column);
        grid->addWidget(value, row, column + 1);
        grid->addWidget(unit, row, column + 2);
        // Height and width share a row of the page: narrow boxes, with unit lists that open wide enough.
        value->setFixedWidth(58);
        unit->setFixedWidth(82);
        // This minimum holds until fill_value_lists fills the combo, which then sets the list's
        // width from its entries.
        unit->view()->setMinimumWidth(140);
    };
    field(0, 0, "Height:", cmbdim_height_, cmbdim_heightm_);
    field(0, 3, "Width:", cmbdim_width_, cmbdim_widthm_);
    field(1, 0, "Line Height:", cmbdim_lheight_, cmbdim_lheightm_);
    grid->setColumnStretch(6, 1);
    grid->setRowStretch(2, 1);

    for (QComboBox* box : {cmbdim_height_, cmbdim_width_, cmbdim_lheight_}) refresh_on_click_and_change(box);
    for (QComboBox* box : {cmbdim_heightm_, cmbdim_widthm_, cmbdim_lheightm_}) refresh_on_click(box);
}

// No unit box is named, so the units start empty and a preset "pixels" does not appear.
void css_dimension_page::fill_lists() { fill_value_lists(dimension_lists()); }

// The order is height, width, line height, and it must match dimension_fields, since three values
// of one type could be swapped without a compile error.
dimension_fields css_dimension_page::fields() const {
    return {length_field(*cmbdim_height_, *cmbdim_heightm_), length_field(*cmbdim_width_, *cmbdim_widthm_),
            length_field(*cmbdim_lheight_, *cmbdim_lheightm_)};
}

std::string css_dimension_page::add_css(std::string rule) const { return add_dimension_css(std::move(rule), fields()); }

void css_dimension_page::preview(dialog_preview& preview) {
    preview.show_text(dimension_preview_page(fields(), program_folder_));
}

}  // namespace dravik
