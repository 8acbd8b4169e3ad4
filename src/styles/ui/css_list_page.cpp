/*
 * Collects a list marker's type, image and position and hands them as one css_list_fields value to
 * the rule builder and to the preview builder. The image may be typed or may come from the picker
 * function in services_. A picked address is written into the image box first, so fields() reads
 * it just like typed text.
 */
#include "styles/ui/css_list_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "shared/ui/dialog_controls.h"
#include "shared/ui/dialog_preview.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// The image dialog's picker mode whose answer goes into this page's image field.
constexpr std::int16_t list_image_mode = 10;

}  // namespace

css_list_page::css_list_page(const css_page_services& services, QWidget* parent)
    : css_category_page(QStringLiteral("List"), parent), services_(services) {
    cmblist_style_type_ = combo("cmblist_style_type");
    cmblist_style_image_ = combo("cmblist_style_image");
    auto* browse = push_button(this, "cmd_list_browse", QStringLiteral("Browse"));
    cmblist_style_position_ = combo("cmblist_style_position");

    auto* grid = new QGridLayout(this);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Type:"), this)), 0, 0);
    grid->addWidget(cmblist_style_type_, 0, 1);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Image:"), this)), 1, 0);
    // The image box spans columns 1 and 2, and column 2 takes the spare width. The image box
    // therefore grows with the page, while the type and position boxes stay within column 1.
    grid->addWidget(cmblist_style_image_, 1, 1, 1, 2);
    grid->addWidget(browse, 1, 3);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Position:"), this)), 2, 0);
    grid->addWidget(cmblist_style_position_, 2, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);
    for (QComboBox* box : {cmblist_style_type_, cmblist_style_position_}) box->setMinimumWidth(150);

    // Typing a type or position refreshes nothing; every edit of the image field does.
    refresh_on_click(cmblist_style_type_);
    refresh_on_click(cmblist_style_position_);
    refresh_on_change(cmblist_style_image_);
    connect(browse, &QPushButton::clicked, this, [this] { browse_image(); });
}

void css_list_page::fill_lists() { fill_value_lists(list_style_lists()); }

css_list_fields css_list_page::fields() const {
    return {text_of(*cmblist_style_type_), text_of(*cmblist_style_image_), text_of(*cmblist_style_position_)};
}

std::string css_list_page::add_css(std::string rule) const { return add_list_css(std::move(rule), fields()); }

void css_list_page::preview(dialog_preview& preview) { preview.show_text(list_preview_page(fields())); }

// Runs on a click on Browse. When pick_image is unset no picker opens, and when it returns an
// empty optional the image text stays as it was. The picker gets the top-level window as its
// parent, not this page.
void css_list_page::browse_image() {
    if (services_.pick_image)
        if (const std::optional<std::string> address = services_.pick_image(window(), list_image_mode))
            cmblist_style_image_->setEditText(QString::fromStdString(*address));
    // Redrawn however the picker closed.
    emit preview_requested();
}

}  // namespace dravik
