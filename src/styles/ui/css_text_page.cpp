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
    auto* decoration = new QWidget(this);
    auto* boxes = new QVBoxLayout(decoration);
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->setSpacing(2);
    for (std::size_t index = 0; index < chktextdecoration_.size(); ++index) {
        auto* box = new QCheckBox(QString::fromUtf8(text_decoration_captions[index]), decoration);
        box->setObjectName(QStringLiteral("chktextdecoration_%1").arg(index));
        boxes->addWidget(box);
        chktextdecoration_[index] = box;
        connect(box, &QCheckBox::clicked, this, &css_category_page::preview_requested);
    }

    auto* grid = new QGridLayout(this);
    const auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
    grid->addWidget(label("Indent:"), 0, 0);
    grid->addWidget(txttextindent_, 0, 1);
    grid->addWidget(cmbtextindm_, 0, 2);
    grid->addWidget(label("Color:"), 0, 3);
    grid->addWidget(txttextcolor_, 0, 4);
    grid->addWidget(cmdtextcolor_, 0, 5);
    grid->addWidget(label("Align:"), 1, 0);
    grid->addWidget(cmbtextalign_, 1, 1, 1, 2);
    grid->addWidget(label("Decoration:"), 1, 3, Qt::AlignTop);
    grid->addWidget(decoration, 1, 4, 4, 2, Qt::AlignTop);
    grid->addWidget(label("Transform:"), 2, 0);
    grid->addWidget(cmbtexttransform_, 2, 1, 1, 2);
    grid->addWidget(label("White Space:"), 3, 0);
    grid->addWidget(cmbtextwhitesp_, 3, 1, 1, 2);
    grid->addWidget(label("Letter Spacing:"), 5, 0);
    grid->addWidget(cmbtextlettersp_, 5, 1);
    grid->addWidget(cmbtextletterspm_, 5, 2);
    grid->addWidget(label("Word Spacing:"), 6, 0);
    grid->addWidget(cmbtextwordsp_, 6, 1);
    grid->addWidget(cmbtextwordspm_, 6, 2);
    grid->setRowStretch(7, 1);
    for (QComboBox* unit : {cmbtextindm_, cmbtextletterspm_, cmbtextwordspm_}) unit->setMinimumWidth(130);

    refresh_on_change(txttextindent_);
    for (QComboBox* box : {cmbtextindm_, cmbtextalign_, cmbtexttransform_, cmbtextwhitesp_, cmbtextletterspm_, cmbtextwordspm_})
        refresh_on_click(box);
    for (QComboBox* box : {cmbtextlettersp_, cmbtextwordsp_}) refresh_on_click_and_change(box);
    // The colour box refreshes only through its button.
    connect(cmdtextcolor_, &QPushButton::clicked, this, [this] {
        take_colour(services_, *cmdtextcolor_, [this](const QString& colour) { txttextcolor_->setText(colour); });
    });
}

void css_text_page::fill_lists() {
    fill_value_lists(text_lists(), {"cmbtextindm", "cmbtextletterspm", "cmbtextwordspm"});
}

text_fields css_text_page::fields() const {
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
