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

namespace dravik {

namespace {

// Sizes are whole pixels; the boxes still take any text, which is written as typed.
text_stepper* size_field(QWidget* parent, const char* name) {
    auto* field = new text_stepper(0, 9999, 1, parent);
    field->setObjectName(QString::fromUtf8(name));
    return field;
}

}  // namespace

ins_applet::ins_applet(ins_applet_services services, QWidget* owner)
    : insert_dialog_frame(owner, services.look, services.hand_over, dialog_placement::centre_of_screen),
      services_(std::move(services)) {
    setObjectName(QStringLiteral("ins_applet"));
    setWindowTitle(QStringLiteral("Insert Applet"));

    cmd_filename_ = editable_combo(this, "cmd_filename");
    cmd_filename_->setMinimumWidth(300);
    auto* cmdbrowse = push_button(this, "cmdbrowse", QStringLiteral("&Browse"));
    txt_url_ = line_edit(this, "txt_url");
    cmblink_relativeto_ = editable_combo(this, "cmblink_relativeto");
    txt_codebase_ = line_edit(this, "txt_codebase");

    auto* frm_size = new QGroupBox(this);
    frm_size->setObjectName(QStringLiteral("frm_size"));
    chk_size_ = new QCheckBox(QStringLiteral("Size"), frm_size);
    chk_size_->setObjectName(QStringLiteral("chk_size"));
    txt_width_ = size_field(frm_size, "txt_width");
    txt_height_ = size_field(frm_size, "txt_height");
    auto* size = new QGridLayout(frm_size);
    size->addWidget(chk_size_, 0, 0, 1, 2);
    size->addWidget(new QLabel(QStringLiteral("Width:"), frm_size), 1, 0);
    size->addWidget(txt_width_, 1, 1);
    size->addWidget(new QLabel(QStringLiteral("Height:"), frm_size), 2, 0);
    size->addWidget(txt_height_, 2, 1);
    size->setRowStretch(3, 1);

    parameters_ = new parameter_list(services_.look, services_.hand_over, this);

    auto* cmdok = push_button(this, "cmdok", QStringLiteral("&OK"));
    auto* cmdcancel = push_button(this, "cmdcancel", QStringLiteral("&Cancel"));
    set_ok_button(*cmdok);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Local file:"), this), 0, 0);
    grid->addWidget(cmd_filename_, 0, 1);
    grid->addWidget(cmdbrowse, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Class ID:"), this), 1, 0);
    grid->addWidget(txt_url_, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Link URL relative to:"), this), 2, 0);
    grid->addWidget(cmblink_relativeto_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Codebase URL:"), this), 3, 0);
    grid->addWidget(txt_codebase_, 3, 1, 1, 2);
    auto* lower = new QHBoxLayout;
    lower->addWidget(frm_size);
    lower->addWidget(parameters_, 1);
    grid->addLayout(lower, 4, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdok);
    buttons->addWidget(cmdcancel);
    grid->addLayout(buttons, 5, 0, 1, 3);

    connect(cmd_filename_, &QComboBox::editTextChanged, this, [this] { recompute_address(); });
    connect(cmblink_relativeto_, &QComboBox::activated, this, [this] { recompute_address(); });
    connect(cmdbrowse, &QPushButton::clicked, this, [this] { browse(); });
    connect(cmdok, &QPushButton::clicked, this, [this] { ok(); });
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ins_applet::load() {
    cmblink_relativeto_->addItem(QString::fromUtf8(relative_to_document));
    cmblink_relativeto_->addItem(QString::fromUtf8(relative_to_as_is));
    // "Document" stands as the box's text; no address is computed until the file box changes.
    cmblink_relativeto_->setEditText(QString::fromUtf8(relative_to_document));
}

void ins_applet::recompute_address() {
    const clscodewindow* shown = services_.documents.shown_document();
    const std::string relative_to = text_of(*cmblink_relativeto_);
    const std::string file = text_of(*cmd_filename_);
    const std::string address = text_of(*txt_url_);
    const std::optional<computed_address> computed = compute_file_address(
        address_pair::applet, {relative_to, file, address, shown ? std::string_view(shown->FILENAME) : std::string_view(),
                               shown ? std::string_view(shown->site_root) : std::string_view()});
    if (!computed) return;
    txt_url_->setText(QString::fromStdString(computed->address));
    if (computed->codebase) txt_codebase_->setText(QString::fromStdString(*computed->codebase));
}

void ins_applet::browse() {
    const std::string chosen = browse_class_file(services_.editdialog);
    if (chosen.empty()) return;
    cmd_filename_->setEditText(QString::fromStdString(chosen));
    recompute_address();
}

void ins_applet::ok() {
    const std::string markup = build_applet_element({text_of(*txt_url_), chk_size_->isChecked(),
                                                     txt_width_->text().toStdString(),
                                                     txt_height_->text().toStdString(), text_of(*txt_codebase_),
                                                     parameters_->rows()});
    // The document the dialog opened over is still shown: the dialog is modal.
    if (services_.documents.shown_document()) {
        insert_markup(services_.documents, hand_over(), markup);
        if (services_.show_editor) services_.show_editor();
    }
    accept();
}

void register_applet_dialog(dialog_interface& dialogs, std::function<ins_applet_services()> services) {
    dialogs.register_dialog("ins_applet", [services = std::move(services)](QWidget* owner, const dialog_parameters&) {
        return new ins_applet(services(), owner);
    });
}

}  // namespace dravik
