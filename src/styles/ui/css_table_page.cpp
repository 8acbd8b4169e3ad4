/*
 * Offers two table properties side by side and passes their texts to the table rule builder. The
 * constructor makes the two combos, fill_lists gives them their entries, and add_css reads them
 * afresh through fields() on each call, so no separate copy of the choices has to be kept in step.
 */
#include "styles/ui/css_table_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "shared/ui/dialog_controls.h"
#include "platform/ui/plain_text.h"

namespace dravik {

css_table_page::css_table_page(QWidget* parent) : css_category_page(QStringLiteral("Table"), parent) {
    cmbtablebordercollapse_ = combo("cmbtablebordercollapse");
    cmbtabletlayout_ = combo("cmbtabletlayout");
    auto* grid = new QGridLayout(this);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Collapse:"), this)), 0, 0);
    grid->addWidget(cmbtablebordercollapse_, 0, 1);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Layout:"), this)), 0, 2);
    grid->addWidget(cmbtabletlayout_, 0, 3);
    // Columns 1 and 3 share the spare width equally, so both combos grow together.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(1, 1);
}

void css_table_page::fill_lists() { fill_value_lists(table_lists()); }

table_fields css_table_page::fields() const { return {text_of(*cmbtablebordercollapse_), text_of(*cmbtabletlayout_)}; }

std::string css_table_page::add_css(std::string rule) const { return add_table_css(std::move(rule), fields()); }

}  // namespace dravik
