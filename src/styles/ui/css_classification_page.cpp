/*
 * Lays out six labelled combos for classification properties and turns their texts into
 * declarations or a preview page. The constructor wires each combo to ask for a preview on a pick,
 * fill_lists adds the entries, and fields() reads the current texts for both add_css and preview.
 * A typed text is therefore not lost: it is read at the next request.
 */
#include "styles/ui/css_classification_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "shared/ui/dialog_controls.h"
#include "shared/ui/dialog_preview.h"
#include "platform/ui/plain_text.h"

namespace dravik {

// Only the program folder is kept from the services, as the page opens no chooser or picker.
css_classification_page::css_classification_page(const css_page_services& services, QWidget* parent)
    : css_category_page(QStringLiteral("Classification"), parent), program_folder_(services.program_folder) {
    cmbclclear_ = combo("cmbclclear");
    cmbclcursor_ = combo("cmbclcursor");
    cmbcldisplay_ = combo("cmbcldisplay");
    cmbclfloat_ = combo("cmbclfloat");
    cmbclposition_ = combo("cmbclposition");
    cmbclvisibility_ = combo("cmbclvisibility");

    auto* grid = new QGridLayout(this);
    // A field takes two columns, label then box: Visibility starts at column 2, so its box is in
    // column 3 and the stretch column after it is 4.
    const auto field = [this, grid](int row, int column, const char* label, QComboBox* box) {
        grid->addWidget(plain_text(new QLabel(QString::fromUtf8(label), this)), row, column);
        grid->addWidget(box, row, column + 1);
        box->setFixedWidth(150);
    };
    field(0, 0, "Clear:", cmbclclear_);
    field(1, 0, "Cursor:", cmbclcursor_);
    field(2, 0, "Display:", cmbcldisplay_);
    field(3, 0, "Float:", cmbclfloat_);
    field(4, 0, "Position:", cmbclposition_);
    field(4, 2, "Visibility:", cmbclvisibility_);
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(5, 1);

    // Typing into a field refreshes nothing: only a chosen entry does.
    for (QComboBox* box : {cmbclclear_, cmbclcursor_, cmbcldisplay_, cmbclfloat_, cmbclposition_, cmbclvisibility_})
        refresh_on_click(box);
}

void css_classification_page::fill_lists() { fill_value_lists(classification_lists()); }

// Values go in by position, so this order must match the members of classification_fields.
classification_fields css_classification_page::fields() const {
    return {text_of(*cmbclclear_), text_of(*cmbclcursor_),   text_of(*cmbcldisplay_),
            text_of(*cmbclfloat_), text_of(*cmbclposition_), text_of(*cmbclvisibility_)};
}

std::string css_classification_page::add_css(std::string rule) const {
    return add_classification_css(std::move(rule), fields());
}

// The folder goes to the preview alone; the declarations are built from the fields without it.
void css_classification_page::preview(dialog_preview& preview) {
    preview.show_text(classification_preview_page(fields(), program_folder_));
}

}  // namespace dravik
