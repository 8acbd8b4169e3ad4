/*
 * Collects a class file address, codebase, optional size and parameters, and puts the resulting
 * applet element into the shown document. A change of the file or of what it is relative to runs
 * recompute_address(), which overwrites the address box and sometimes the codebase box. ok() reads
 * the boxes as they stand then, so later hand edits to either one count. The document is looked up
 * anew at each step instead of being kept.
 */
#include "dialogs/ui/ins_applet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "commands/recordable_edit.h"
#include "dialogs/file_address_fields.h"
#include "dialogs/object_markup.h"
#include "dialogs/ui/parameter_list.h"
#include "editor/open_documents.h"
#include "shared/file_pickers.h"
#include "shared/ui/dialog_controls.h"
#include "shared/ui/text_stepper.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// Sizes are whole pixels; the boxes still take any text, which is written as typed.
text_stepper* size_field(QWidget* parent, const char* name) {
    auto* field = new text_stepper(0, 9999, 1, parent);
    field->setObjectName(QString::fromUtf8(name));
    return field;
}

}  // namespace

// The base class takes its share of `services` before the member initialiser moves the rest into
// services_; from there on only services_ may be read.
ins_applet::ins_applet(ins_applet_services services, QWidget* owner)
    : insert_dialog_frame(owner, services.look, services.hand_over, dialog_placement::centre_of_screen),
      services_(std::move(services)) {
    setObjectName(QStringLiteral("ins_applet"));
    setWindowTitle(QStringLiteral("Insert Applet"));

    auto* grid = new QGridLayout(this);
    // This call fills grid rows 0 to 2 over three columns, so the dialog's own rows start at 3 and
    // span up to the same three.
    address_rows_ = add_file_address_rows(*this, *grid, QStringLiteral("Class ID:"));
    // Made here though placed further down: Tab follows the order of creation, so it reaches this
    // box before the size group.
    txt_codebase_ = line_edit(this, "txt_codebase");

    auto* frm_size = new QGroupBox(this);
    frm_size->setObjectName(QStringLiteral("frm_size"));
    chk_size_ = new QCheckBox(QStringLiteral("Size"), frm_size);
    chk_size_->setObjectName(QStringLiteral("chk_size"));
    txt_width_ = size_field(frm_size, "txt_width");
    txt_height_ = size_field(frm_size, "txt_height");
    auto* size = new QGridLayout(frm_size);
    size->addWidget(chk_size_, 0, 0, 1, 2);
    size->addWidget(plain_text(new QLabel(QStringLiteral("Width:"), frm_size)), 1, 0);
    size->addWidget(txt_width_, 1, 1);
    size->addWidget(plain_text(new QLabel(QStringLiteral("Height:"), frm_size)), 2, 0);
    size->addWidget(txt_height_, 2, 1);
    size->setRowStretch(3, 1);

    parameters_ = new parameter_list(services_.look, services_.hand_over, this);

    auto* buttons = ok_cancel_row([this] { ok(); });

    grid->addWidget(plain_text(new QLabel(QStringLiteral("Codebase URL:"), this)), 3, 0);
    grid->addWidget(txt_codebase_, 3, 1, 1, 2);
    auto* lower = new QHBoxLayout;
    lower->addWidget(frm_size);
    lower->addWidget(parameters_, 1);
    grid->addLayout(lower, 4, 0, 1, 3);
    grid->addLayout(buttons, 5, 0, 1, 3);

    connect(address_rows_.file, &QComboBox::editTextChanged, this, [this] { recompute_address(); });
    // `activated` comes only from a choice by the user, so the texts that load() sets here compute
    // no address.
    connect(address_rows_.relative_to, &QComboBox::activated, this, [this] { recompute_address(); });
    connect(address_rows_.browse, &QPushButton::clicked, this, [this] { browse(); });
}

void ins_applet::load() {
    address_rows_.relative_to->addItem(QString::fromUtf8(relative_to_document));
    address_rows_.relative_to->addItem(QString::fromUtf8(relative_to_as_is));
    // "Document" stands as the box's text; no address is computed until the file box changes.
    address_rows_.relative_to->setEditText(QString::fromUtf8(relative_to_document));
}

void ins_applet::recompute_address() {
    const std::optional<computed_address> computed =
        address_rows_.compute(address_pair::applet, services_.documents.shown_document());
    // Without a result both boxes keep what they hold.
    if (!computed) return;
    address_rows_.address->setText(QString::fromStdString(computed->address));
    // The codebase is replaced only when the result carries one; otherwise a codebase typed by
    // hand survives the change of file.
    if (computed->codebase) txt_codebase_->setText(QString::fromStdString(*computed->codebase));
}

void ins_applet::browse() {
    const std::string chosen = browse_class_file(services_.editdialog);
    // An empty path means no file was chosen, and the boxes stay untouched.
    if (chosen.empty()) return;
    address_rows_.file->setEditText(QString::fromStdString(chosen));
    // A new text in the file box already recomputes through its signal. Choosing the same file
    // again changes no text and sends no signal, so this call is what restores the address over a
    // hand edit.
    recompute_address();
}

void ins_applet::ok() {
    // Width and height are passed along even with Size unticked; the tick goes beside them as its
    // own value.
    const std::string markup = build_applet_element({text_of(*address_rows_.address), chk_size_->isChecked(),
                                                     txt_width_->text().toStdString(),
                                                     txt_height_->text().toStdString(), text_of(*txt_codebase_),
                                                     parameters_->rows()});
    // The document the dialog opened over is still shown: the dialog is modal.
    if (services_.documents.shown_document()) {
        insert_markup(services_.documents, hand_over(), markup);
        // The callback may be unset, and calling an empty std::function throws.
        if (services_.show_editor) services_.show_editor();
    }
    accept();
}

void register_applet_dialog(dialog_interface& dialogs, std::function<ins_applet_services()> services) {
    // The services are asked for when a dialog is made, not at registration, so each one gets the
    // current values.
    dialogs.register_dialog("ins_applet", [services = std::move(services)](QWidget* owner, const dialog_parameters&) {
        return new ins_applet(services(), owner);
    });
}

}  // namespace dravik
