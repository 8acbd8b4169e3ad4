/*
 * Gathers four side offsets, overflow, vertical alignment and stacking order and passes them to
 * the positioning rule builder. The offsets live in two parallel arrays, offsets_ and
 * offset_units_, indexed top, bottom, left, right. The name table, the side grid and fields() all
 * rely on that order, so changing it in one place alone would put a value under the wrong side.
 */
#include "styles/ui/css_positioning_page.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "shared/ui/dialog_controls.h"
#include "styles/ui/css_side_grid.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// Top, bottom, left, right: the value field and its unit combo.
constexpr std::array<std::array<const char*, 2>, 4> offset_names{{
    {"cmbpostop", "cmbpostopm"}, {"cmbposbot", "cmbposbotm"}, {"cmbposleft", "cmbposlefm"}, {"cmbposrig", "cmbposrigm"}}};

}  // namespace

css_positioning_page::css_positioning_page(QWidget* parent) : css_category_page(QStringLiteral("Positioning"), parent) {
    // Index 0 makes cmbpostop with its unit cmbpostopm, and index 3 makes cmbposrig with
    // cmbposrigm.
    for (std::size_t side = 0; side < 4; ++side) {
        offsets_[side] = combo(offset_names[side][0]);
        offset_units_[side] = combo(offset_names[side][1]);
        // Two sides share a row of the page: narrow boxes, with unit lists that open wide enough.
        offsets_[side]->setFixedWidth(58);
        offset_units_[side]->setFixedWidth(84);
        offset_units_[side]->view()->setMinimumWidth(140);
    }
    cmbposoverflow_ = combo("cmbposoverflow");
    cmbposvalign_ = combo("cmbposvalign");
    cmbposvalignm_ = combo("cmbposvalignm");
    cmbposzindex_ = combo("cmbposzindex");
    cmbposvalignm_->setFixedWidth(112);
    for (QComboBox* box : {cmbposoverflow_, cmbposvalign_, cmbposzindex_}) box->setFixedWidth(130);

    auto* layout = new QVBoxLayout(this);
    // The eight combos start out as children of this page. css_side_grid moves them under its
    // group frame, which owns them from then on.
    layout->addWidget(css_side_grid(this, "frposoffsets", "",
                                    {{{offsets_[0], offset_units_[0]}, {offsets_[1], offset_units_[1]},
                                      {offsets_[2], offset_units_[2]}, {offsets_[3], offset_units_[3]}}}));
    auto* rows = new QGridLayout;
    // Adds one labelled line to the lower grid. A null unit leaves column 2 of that line empty, as
    // for overflow and z-index.
    const auto row = [this, rows](int at, const char* label, QWidget* value, QWidget* unit) {
        rows->addWidget(plain_text(new QLabel(QString::fromUtf8(label), this)), at, 0);
        rows->addWidget(value, at, 1);
        if (unit) rows->addWidget(unit, at, 2);
    };
    row(0, "Overflow:", cmbposoverflow_, nullptr);
    row(1, "Vertical Align:", cmbposvalign_, cmbposvalignm_);
    row(2, "Z-Index:", cmbposzindex_, nullptr);
    // Column 3 holds no widget and takes the spare width, which keeps the fixed-width boxes at the
    // left.
    rows->setColumnStretch(3, 1);
    layout->addLayout(rows);
    layout->addStretch(1);
}

void css_positioning_page::fill_lists() {
    // The second argument names the five unit combos and must repeat the constructor's spelling
    // exactly, "cmbposlefm" included.
    fill_value_lists(positioning_lists(), {"cmbpostopm", "cmbposbotm", "cmbposlefm", "cmbposrigm", "cmbposvalignm"});
}

positioning_fields css_positioning_page::fields() const {
    return {length_field(*offsets_[0], *offset_units_[0]),
            length_field(*offsets_[1], *offset_units_[1]),
            length_field(*offsets_[2], *offset_units_[2]),
            length_field(*offsets_[3], *offset_units_[3]),
            text_of(*cmbposoverflow_),
            length_field(*cmbposvalign_, *cmbposvalignm_),
            text_of(*cmbposzindex_)};
}

std::string css_positioning_page::add_css(std::string rule) const { return add_positioning_css(std::move(rule), fields()); }

}  // namespace dravik
