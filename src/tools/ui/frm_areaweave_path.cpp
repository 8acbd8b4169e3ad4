/*
 * Asks for a folder and lets OK through only when the image-map program is found there. An
 * accepted folder is stored first, and the program is then started from the stored value. The
 * dialog is created by a registered factory, which supplies the settings, the prompts, the look
 * and the function that opens the program.
 */
#include "tools/ui/frm_areaweave_path.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shared/file_pickers.h"
#include "shared/ui/dialog_controls.h"
#include "platform/ui/plain_text.h"

namespace dravik {

frm_areaweave_path::frm_areaweave_path(QWidget* parent, image_map_launch_services services)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(std::move(services)) {
    setObjectName(QString::fromUtf8(areaweave_dialog));
    setWindowTitle(QString::fromUtf8(areaweave_dialog_caption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(plain_text(new QLabel(
        QStringLiteral("Please select the directory where you have installed Halvern Software Areaweave"), this)));
    layout->addWidget(plain_text(new QLabel(QStringLiteral("For example : /opt/HVAreaweave/"), this)));
    auto* folder_row = new QHBoxLayout;
    txt_areaweave_ = new QLineEdit(this);
    txt_areaweave_->setObjectName(QStringLiteral("txt_areaweave"));
    QPushButton* browse = push_button(this, "Command1", "Browse");
    folder_row->addWidget(txt_areaweave_, 1);
    folder_row->addWidget(browse);
    layout->addLayout(folder_row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* ok = push_button(this, "cmd_ok", "OK");
    ok->setDefault(true);
    QPushButton* cancel = push_button(this, "cmd_cancel", "Cancel");
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(browse, &QPushButton::clicked, this, &frm_areaweave_path::Command1_Click);
    connect(ok, &QPushButton::clicked, this, &frm_areaweave_path::cmd_ok_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    customize_form(*this, services_.look);
    // 7710 / 15 = 514 pixels. The height comes from the finished layout, so this follows the last
    // control and the look.
    setFixedSize(514, sizeHint().height());  // 7710 twips wide
}

void frm_areaweave_path::Command1_Click() {
    const std::string chosen = browse_for_folder(services_.prompts);
    if (!chosen.empty()) txt_areaweave_->setText(QString::fromStdString(chosen));
}

void frm_areaweave_path::cmd_ok_Click() {
    const std::string typed = txt_areaweave_->text().toStdString();
    if (!holds_areaweave_program(typed)) {
        services_.prompts.show(missing_program_text(typed), message_icon::warning);
        // Leaves before anything is stored, so a wrong folder never replaces the one in the
        // settings.
        return;
    }
    store_areaweave_folder(services_.settings, typed);
    // The path is built from the folder read back from the settings, not from the typed text, so
    // the store above must come first.
    services_.open(areaweave_program_path(stored_areaweave_folder(services_.settings)));
    accept();
}

void register_image_map_dialog(dialog_interface& dialogs, settings_store& settings, dravik::prompts& prompts,
                               std::function<dialog_look()> look, desktop_open open) {
    // Settings and prompts are captured by reference and must outlive the registration; the two
    // functions are moved in and belong to the factory.
    dialogs.register_dialog(areaweave_dialog, [&settings, &prompts, look = std::move(look), open = std::move(open)](
                                                  QWidget* owner, const dialog_parameters&) -> QWidget* {
        // The look is asked for at each opening, and open is copied, so the factory can serve any
        // number of openings.
        return new frm_areaweave_path(owner, {settings, prompts, look(), open});
    });
}

}  // namespace dravik
