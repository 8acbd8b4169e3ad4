/*
 * Lets the user set indent, colour, alignment, decoration, case, white space and spacing, and
 * builds CSS or a preview from them. The constructor creates the controls, places them and then
 * decides which user actions ask for a new preview. Each read goes through fields(), which
 * collects the state of all controls into one text_fields value for add_css and preview. The
 * colour chooser is reached through services_, of which the page keeps its own copy.
 */
#include "styles/ui/css_text_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shared/ui/dialog_controls.h"
#include "shared/ui/dialog_preview.h"
#include "platform/ui/plain_text.h"

namespace dravik {

css_text_page::css_text_page(const css_page_services& services, QWidget* parent)
    : css_category_page(QStringLiteral("Text"), parent), services_(services) {
    txttextindent_ = text_box("txttextindent");
    cmbtextindm_ = combo("cmbtextindm");
    txttextcolor_ = text_box("txttextcolor");
    cmdtextcolor_ = colour_button("cmdtextcolor");
    cmbtextalign_ = combo("cmbtextalign");
    cmbtexttransform_ = combo("cmbtexttransform");
    cmbtextwhitesp_ = combo("cmbtextwhitesp");
    cmbtextlettersp_ = combo("cmbtextlettersp");
    cmbtextletterspm_ = combo("cmbtextletterspm");
    cmbtextwordsp_ = combo("cmbtextwordsp");
    cmbtextwordspm_ = combo("cmbtextwordspm");
    // The decoration boxes get a holder widget of their own, so the grid can treat them as one
    // tall cell and their heights do not stretch the rows on the left.
    auto* decoration = new QWidget(this);
    auto* boxes = new QVBoxLayout(decoration);
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->setSpacing(2);
    // The index ties together the caption, the object name and the array slot, and fields() uses
    // it again for the decoration flags. A new order of the captions must therefore match the
    // order of the flags in text_fields.
    for (std::size_t index = 0; index < chktextdecoration_.size(); ++index) {
        auto* box = new QCheckBox(QString::fromUtf8(text_decoration_captions[index]), decoration);
        box->setObjectName(QStringLiteral("chktextdecoration_%1").arg(index));
        boxes->addWidget(box);
        chktextdecoration_[index] = box;
        // The clicked signal comes from user action only, so a setChecked call from code would not
        // ask for a preview.
        connect(box, &QCheckBox::clicked, this, &css_category_page::preview_requested);
    }

    // The colour stands below the indent rather than beside it, so that the decoration boxes fit
    // at the right of the page.
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(4);
    const auto label = [this](const char* text) { return plain_text(new QLabel(QString::fromUtf8(text), this)); };
    // Places a caption and its value in one line. With a second widget the value keeps to column
    // 1, and without one it spans columns 1 and 2, so its right edge can reach under the unit
    // boxes.
    const auto row = [&](int at, const char* caption, QWidget* value, QWidget* beside) {
        grid->addWidget(label(caption), at, 0);
        if (beside) {
            grid->addWidget(value, at, 1);
            grid->addWidget(beside, at, 2, Qt::AlignLeft);
        } else {
            grid->addWidget(value, at, 1, 1, 2);
        }
    };
    row(0, "Indent:", txttextindent_, cmbtextindm_);
    row(1, "Color:", txttextcolor_, cmdtextcolor_);
    row(2, "Align:", cmbtextalign_, nullptr);
    row(3, "Transform:", cmbtexttransform_, nullptr);
    row(4, "White Space:", cmbtextwhitesp_, nullptr);
    row(5, "Letter Spacing:", cmbtextlettersp_, cmbtextletterspm_);
    row(6, "Word Spacing:", cmbtextwordsp_, cmbtextwordspm_);
    auto* decoration_label = label("Decoration:");
    // Position 0 puts the caption above the boxes that were added earlier.
    boxes->insertWidget(0, decoration_label);
    // The holder spans rows 0 to 6, the seven lines filled above. Row 7 is left empty and takes
    // the spare height.
    grid->addWidget(decoration, 0, 3, 7, 1, Qt::AlignTop);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(7, 1);
    // The element type has to be spelled out because the list mixes QLineEdit and QComboBox
    // pointers, from which no common type can be deduced.
    for (QWidget* value : std::initializer_list<QWidget*>{txttextindent_, txttextcolor_, cmbtextlettersp_, cmbtextwordsp_})
        value->setFixedWidth(80);
    for (QComboBox* unit : {cmbtextindm_, cmbtextletterspm_, cmbtextwordspm_}) unit->setFixedWidth(126);

    refresh_on_change(txttextindent_);
    for (QComboBox* box : {cmbtextindm_, cmbtextalign_, cmbtexttransform_, cmbtextwhitesp_, cmbtextletterspm_, cmbtextwordspm_})
        refresh_on_click(box);
    for (QComboBox* box : {cmbtextlettersp_, cmbtextwordsp_}) refresh_on_click_and_change(box);
    // The colour box refreshes only through its button.
    connect(cmdtextcolor_, &QPushButton::clicked, this, [this] {
        // The chosen colour arrives through the callback, which writes it into the text box, where
        // fields() picks it up.
        take_colour(services_, *cmdtextcolor_, [this](const QString& colour) { txttextcolor_->setText(colour); });
    });
}

void css_text_page::fill_lists() {
    fill_value_lists(text_lists(), {"cmbtextindm", "cmbtextletterspm", "cmbtextwordspm"});
}

text_fields css_text_page::fields() const {
    // Members are assigned by name here, so the order of the lines below does not matter.
    text_fields fields;
    for (std::size_t index = 0; index < chktextdecoration_.size(); ++index)
        fields.decoration[index] = chktextdecoration_[index]->isChecked();
    fields.color = text_of(*txttextcolor_);
    fields.align = text_of(*cmbtextalign_);
    fields.letter_spacing = length_field(*cmbtextlettersp_, *cmbtextletterspm_);
    fields.word_spacing = length_field(*cmbtextwordsp_, *cmbtextwordspm_);
    fields.indent = length_field(*txttextindent_, *cmbtextindm_);
    fields.transform = text_of(*cmbtexttransform_);
    fields.white_space = text_of(*cmbtextwhitesp_);
    return fields;
}

std::string css_text_page::add_css(std::string rule) const { return add_text_css(std::move(rule), fields()); }

void css_text_page::preview(dialog_preview& preview) { preview.show_text(text_preview_page(fields())); }

}  // namespace dravik
