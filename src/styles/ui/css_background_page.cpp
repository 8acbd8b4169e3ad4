/*
 * Builds a grid of editable combos for a background's colour, image, repetition, attachment and
 * position, and turns what they hold into declarations or a preview page. The constructor makes
 * the controls and ties them to the base class's preview signal. Both add_css and preview read the
 * controls afresh through fields(), so the page keeps no second copy of the values. fill_lists
 * comes after construction, because it looks the combos up by name.
 */
#include "styles/ui/css_background_page.h"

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
constexpr std::int16_t background_image_mode = 9;

}  // namespace

css_background_page::css_background_page(const css_page_services& services, QWidget* parent)
    : css_category_page(QStringLiteral("Background"), parent), services_(services) {
    cmbbackgcolor_ = combo("cmbbackgcolor");
    cmdbackgcolor_ = colour_button("cmdbackgcolor");
    cmbbackgimage_ = combo("cmbbackgimage");
    auto* browse = push_button(this, "cmd_background_image_browse", QStringLiteral("Browse"));
    cmbbackgrepeat_ = combo("cmbbackgrepeat");
    cmbbackgattachment_ = combo("cmbbackgattachment");
    cmbbackgposx_ = combo("cmbbackgposx");
    cmbbackgposxm_ = combo("cmbbackgposxm");
    cmbbackgposy_ = combo("cmbbackgposy");
    cmbbackgposym_ = combo("cmbbackgposym");

    auto* grid = new QGridLayout(this);
    // A null `beside` leaves the third column empty, as for the repetition and attachment rows.
    const auto row = [this, grid](int at, const char* label, QWidget* value, QWidget* beside) {
        grid->addWidget(plain_text(new QLabel(QString::fromUtf8(label), this)), at, 0);
        grid->addWidget(value, at, 1);
        if (beside) grid->addWidget(beside, at, 2, Qt::AlignLeft);
    };
    row(0, "Color:", cmbbackgcolor_, cmdbackgcolor_);
    row(1, "Image:", cmbbackgimage_, browse);
    row(2, "Repeat Image:", cmbbackgrepeat_, nullptr);
    row(3, "Attachment:", cmbbackgattachment_, nullptr);
    row(4, "Horizontal Position x:", cmbbackgposx_, cmbbackgposxm_);
    row(5, "Vertical Position y:", cmbbackgposy_, cmbbackgposym_);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(6, 1);
    cmbbackgposxm_->setMinimumWidth(130);
    cmbbackgposym_->setMinimumWidth(130);

    // An entry picked in a position value can ask for two previews, one for the pick and one for
    // the changed text; the boxes of the next line ask only on a pick.
    for (QComboBox* box : {cmbbackgposx_, cmbbackgposy_}) refresh_on_click_and_change(box);
    for (QComboBox* box : {cmbbackgposxm_, cmbbackgposym_, cmbbackgrepeat_, cmbbackgattachment_}) refresh_on_click(box);
    // The colour and image fields refresh only through their buttons.
    connect(cmdbackgcolor_, &QPushButton::clicked, this, [this] {
        // Setting the edit text asks for nothing by itself; the request comes from take_colour
        // once the text is in place.
        take_colour(services_, *cmdbackgcolor_, [this](const QString& colour) { cmbbackgcolor_->setEditText(colour); });
    });
    connect(browse, &QPushButton::clicked, this, [this] { browse_image(); });
}

// Naming the two unit boxes makes them start with "pixels" instead of an empty text. That text
// does not count as a chosen unit.
void css_background_page::fill_lists() { fill_value_lists(background_lists(), {"cmbbackgposxm", "cmbbackgposym"}); }

// The values are given by position, so their order must follow the members of background_fields.
background_fields css_background_page::fields() const {
    return {text_of(*cmbbackgcolor_),      text_of(*cmbbackgimage_),
            text_of(*cmbbackgrepeat_),     text_of(*cmbbackgattachment_),
            length_field(*cmbbackgposx_, *cmbbackgposxm_), length_field(*cmbbackgposy_, *cmbbackgposym_)};
}

std::string css_background_page::add_css(std::string rule) const { return add_background_css(std::move(rule), fields()); }

void css_background_page::preview(dialog_preview& preview) { preview.show_text(background_preview_page(fields())); }

void css_background_page::browse_image() {
    // Without a picker, or after Cancel, the image field keeps its text. The test is for an
    // answer, not for its content, so an empty address would still be written into the field. The
    // preview is asked for in all these cases.
    if (services_.pick_image)
        if (const std::optional<std::string> address = services_.pick_image(window(), background_image_mode))
            cmbbackgimage_->setEditText(QString::fromStdString(*address));
    emit preview_requested();
}

}  // namespace dravik
