/*
 * Builds a group of four margins above a group of four paddings and turns them into declarations
 * or a preview page. Margin values are combos and padding values are plain text boxes, while both
 * have combos for their units. The side index links the name tables, the widget arrays and the
 * field arrays, and fields() reads the controls anew whenever add_css or preview needs them.
 */
#include "styles/ui/css_box_page.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "shared/ui/dialog_preview.h"
#include "styles/ui/css_side_grid.h"

namespace dravik {

namespace {

// Each pair is the value's name followed by its unit's name, and the constructor relies on that
// order. The pairs run top, bottom, left, right, as the widget arrays do.
constexpr std::array<std::array<const char*, 2>, 4> margin_names{{
    {"cmbboxmtop", "cmbboxmtm"}, {"cmbboxmbottom", "cmbboxmbm"}, {"cmbboxmleft", "cmbboxmlm"}, {"cmbboxmright", "cmbboxmrm"}}};
constexpr std::array<std::array<const char*, 2>, 4> padding_names{{
    {"txtboxptop", "cmbboxptm"}, {"txtboxpbottom", "cmbboxpbm"}, {"txtboxpleft", "cmbboxplm"}, {"txtboxpright", "cmbboxprm"}}};

}  // namespace

css_box_page::css_box_page(QWidget* parent) : css_category_page(QStringLiteral("Box"), parent) {
    for (std::size_t side = 0; side < 4; ++side) {
        margins_[side] = combo(margin_names[side][0]);
        margin_units_[side] = combo(margin_names[side][1]);
        paddings_[side] = text_box(padding_names[side][0]);
        padding_units_[side] = combo(padding_names[side][1]);
        // A margin can ask for a preview by a pick or by an edit. A padding has no list to pick
        // from, so a change of its text is its one trigger.
        refresh_on_click_and_change(margins_[side]);
        refresh_on_click(margin_units_[side]);
        refresh_on_change(paddings_[side]);
        // The padding units ask for no preview: a new unit shows with the next refresh.
        for (QWidget* value : {static_cast<QWidget*>(margins_[side]), static_cast<QWidget*>(paddings_[side])})
            value->setFixedWidth(70);
        for (QComboBox* unit : {margin_units_[side], padding_units_[side]}) unit->setFixedWidth(112);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(css_side_grid(this, "Frame6", "Margins",
                                    {{{margins_[0], margin_units_[0]}, {margins_[1], margin_units_[1]},
                                      {margins_[2], margin_units_[2]}, {margins_[3], margin_units_[3]}}}));
    layout->addWidget(css_side_grid(this, "Frame7", "Padding",
                                    {{{paddings_[0], padding_units_[0]}, {paddings_[1], padding_units_[1]},
                                      {paddings_[2], padding_units_[2]}, {paddings_[3], padding_units_[3]}}}));
    layout->addStretch(1);
}

// The lookup behind this call asks for combos, so a list that carried the name of a padding text
// box would be skipped. The units start empty because none is named as a unit box.
void css_box_page::fill_lists() { fill_value_lists(box_lists()); }

box_fields css_box_page::fields() const {
    box_fields fields;
    for (std::size_t side = 0; side < 4; ++side) {
        // The two calls use different overloads: a combo value for the margin, a text box value
        // for the padding. Both carry the flag that tells whether the unit was chosen, so a
        // padding unit picked without a refresh is still read correctly at the next request.
        fields.margins[side] = length_field(*margins_[side], *margin_units_[side]);
        fields.paddings[side] = length_field(*paddings_[side], *padding_units_[side]);
    }
    return fields;
}

std::string css_box_page::add_css(std::string rule) const { return add_box_css(std::move(rule), fields()); }

void css_box_page::preview(dialog_preview& preview) { preview.show_text(box_preview_page(fields())); }

}  // namespace dravik
