/*
 * Builds three groups of four controls, for border style, width and colour, and turns them into
 * declarations or a preview page. One side index runs through everything: the name table, the five
 * widget arrays and the arrays of the field values, so the sides must keep one order throughout.
 * The constructor makes and connects the controls, fill_lists puts entries into the combos by
 * name, and fields() reads them anew for each add_css and preview.
 */
#include "styles/ui/css_border_page.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shared/ui/dialog_controls.h"
#include "shared/ui/dialog_preview.h"
#include "styles/ui/css_side_grid.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// Per side, in the order top, bottom, left, right.
struct side_names {
    const char* style;
    const char* width;
    const char* width_unit;
    const char* colour;
    const char* colour_button;
};
// The row number is the side: row 2 is left, so the text of "cmbbordersl" ends in styles[2] of the
// fields. The names also serve fill_value_lists as keys, and a combo whose name matches no list
// simply gets no entries.
constexpr std::array<side_names, 4> names{{
    {"cmbborderst", "cmbborderwt", "cmbborderwtm", "txtborderct", "cmdborderct"},
    {"cmbbordersb", "cmbborderwb", "cmbborderwbm", "txtbordercb", "cmdbordercb"},
    {"cmbbordersl", "cmbborderwl", "cmbborderwlm", "txtbordercl", "cmdbordercl"},
    {"cmbbordersr", "cmbborderwr", "cmbborderwrm", "txtbordercr", "cmdbordercr"},
}};

}  // namespace

css_border_page::css_border_page(const css_page_services& services, QWidget* parent)
    : css_category_page(QStringLiteral("Border"), parent), services_(services) {
    for (std::size_t side = 0; side < 4; ++side) {
        styles_[side] = combo(names[side].style);
        widths_[side] = combo(names[side].width);
        width_units_[side] = combo(names[side].width_unit);
        colours_[side] = text_box(names[side].colour);
        colour_buttons_[side] = colour_button(names[side].colour_button);
        // A style has no unit beside it, so its box takes the width of a value and a unit
        // together.
        styles_[side]->setFixedWidth(css_side_value_width + css_side_unit_width);
        widths_[side]->setFixedWidth(css_side_value_width);
        width_units_[side]->setFixedWidth(css_side_unit_width);
        colours_[side]->setFixedWidth(css_side_value_width + 28);

        // A width asks for a preview while it is being typed; a style or a unit asks only when an
        // entry is picked.
        refresh_on_click(styles_[side]);
        refresh_on_click_and_change(widths_[side]);
        refresh_on_click(width_units_[side]);
        // The colour fields refresh only through their buttons.
        QPushButton* button = colour_buttons_[side];
        QLineEdit* field = colours_[side];
        // The handler runs long after the loop has ended, so it takes copies of the two pointers
        // and not references to the loop's locals.
        connect(button, &QPushButton::clicked, this, [this, button, field] {
            take_colour(services_, *button, [field](const QString& colour) { field->setText(colour); });
        });
    }
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    // Each group takes its cells in side order, and a cell holds either one control or a value
    // followed by its companion.
    layout->addWidget(css_side_grid(this, "Frame11", "Style",
                                    {{{styles_[0]}, {styles_[1]}, {styles_[2]}, {styles_[3]}}}));
    layout->addWidget(css_side_grid(this, "Frame9", "Width",
                                    {{{widths_[0], width_units_[0]}, {widths_[1], width_units_[1]},
                                      {widths_[2], width_units_[2]}, {widths_[3], width_units_[3]}}}));
    layout->addWidget(css_side_grid(this, "Frame10", "Color",
                                    {{{colours_[0], colour_buttons_[0]}, {colours_[1], colour_buttons_[1]},
                                      {colours_[2], colour_buttons_[2]}, {colours_[3], colour_buttons_[3]}}}));
    auto* hint = plain_text(new QLabel(QString::fromUtf8(border_hint_text), this));
    hint->setObjectName(QStringLiteral("Label54"));
    layout->addWidget(hint);
    layout->addStretch(1);
}

// No unit boxes are named here, so the width units start empty, not with "pixels".
void css_border_page::fill_lists() { fill_value_lists(border_lists()); }

// For a top width of "2" with "pixels" picked from the list, widths[0] becomes "2", "pixels" and
// true; with the unit typed instead, the flag is true as well.
border_fields css_border_page::fields() const {
    border_fields fields;
    for (std::size_t side = 0; side < 4; ++side) {
        fields.widths[side] = length_field(*widths_[side], *width_units_[side]);
        fields.colors[side] = text_of(*colours_[side]);
        fields.styles[side] = text_of(*styles_[side]);
    }
    return fields;
}

// The rule is moved through the builder, so declarations added by earlier pages are carried on
// without a copy.
std::string css_border_page::add_css(std::string rule) const { return add_border_css(std::move(rule), fields()); }

void css_border_page::preview(dialog_preview& preview) { preview.show_text(border_preview_page(fields())); }

}  // namespace dravik
