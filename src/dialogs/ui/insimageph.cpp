/*
 * Collects a name, a size, an alternative text and a background colour as plain text, and hands
 * them to insert_markup as one piece of placeholder markup. The constructor builds the controls
 * and ties the buttons to choose_colour() and ok(). The colour chooser reports back through the
 * shared hand-over values, so choose_colour() reads them straight after the call. Nothing is
 * checked here on the way: ok() passes each field on as it was typed.
 */
#include "dialogs/ui/insimageph.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "commands/recordable_edit.h"
#include "dialogs/small_insert_markup.h"
#include "shared/hand_over_values.h"
#include "shared/ui/colour_swatch.h"
#include "shared/ui/dialog_controls.h"
#include "shared/ui/text_stepper.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// The arrows step a size in pixels; any text may still be typed.
constexpr int largest_size = 9999;

// Width and height share one range, 0 to 9999 in steps of 1. The object name is set on the stepper
// itself, not on the field inside it.
text_stepper* placeholder_size_field(QWidget* parent, const char* name) {
    auto* field = new text_stepper(0, largest_size, 1, parent);
    field->setObjectName(QString::fromUtf8(name));
    return field;
}

}  // namespace

// The base class is initialised before the members, so `look` and `hand_over` are read from
// `services` before it is moved into `services_`.
insimageph::insimageph(small_insert_services services, QWidget* owner)
    : insert_dialog_frame(owner, services.look, services.hand_over, dialog_placement::centre_of_owner),
      services_(std::move(services)) {
    setObjectName(QStringLiteral("insimageph"));
    setWindowTitle(QStringLiteral("Insert Image Placeholder"));
    txt_name_ = line_edit(this, "txt_name", 200);
    txt_width_ = placeholder_size_field(this, "txt_width");
    txt_height_ = placeholder_size_field(this, "txt_height");
    txt_alt_ = line_edit(this, "txt_alt", 200);
    txt_bgcolor_ = line_edit(this, "txt_bgcolor", 200);
    cmd_bgcolor_ = new QPushButton(this);
    cmd_bgcolor_->setObjectName(QStringLiteral("cmd_bgcolor"));
    cmd_bgcolor_->setToolTip(QStringLiteral("Click me to change color"));
    cmd_bgcolor_->setFixedSize(28, 22);
    auto* buttons = ok_cancel_row([this] { ok(); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Name:"), this)), 0, 0);
    grid->addWidget(txt_name_, 0, 1, 1, 2);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Width:"), this)), 1, 0);
    grid->addWidget(txt_width_, 1, 1);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Height:"), this)), 2, 0);
    grid->addWidget(txt_height_, 2, 1);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Alternative Text:"), this)), 3, 0);
    grid->addWidget(txt_alt_, 3, 1, 1, 2);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Background color:"), this)), 4, 0);
    grid->addWidget(txt_bgcolor_, 4, 1);
    grid->addWidget(cmd_bgcolor_, 4, 2);
    grid->addLayout(buttons, 5, 0, 1, 3);

    connect(cmd_bgcolor_, &QPushButton::clicked, this, [this] { choose_colour(); });
}

void insimageph::choose_colour() {
    // A cancelled chooser leaves the field and the button as they were.
    if (!services_.choose_colour()) return;
    txt_bgcolor_->setText(QString::fromStdString(hand_over().chosen_color_text));
    paint_colour_swatch(*cmd_bgcolor_, hand_over().chosen_color_value);
}

// Without a shown document nothing is inserted, yet the dialog still closes as accepted.
void insimageph::ok() {
    if (services_.documents.shown_document()) {
        // Generic because line edits and text steppers are unrelated types here that both offer
        // text(). The values below go by position, so their order must match what
        // build_image_placeholder takes.
        const auto text = [](const auto& field) { return field.text().toStdString(); };
        insert_markup(services_.documents, hand_over(),
                      build_image_placeholder({text(*txt_name_), text(*txt_width_), text(*txt_height_), text(*txt_alt_),
                                               text(*txt_bgcolor_)}));
    }
    accept();
}

// `services` is a factory: it is called when the dialog is made, not at registration.
void register_image_placeholder_dialog(dialog_interface& dialogs, std::function<small_insert_services()> services) {
    dialogs.register_dialog("insimageph", [services = std::move(services)](QWidget* owner, const dialog_parameters&) {
        return new insimageph(services(), owner);
    });
}

}  // namespace dravik
