/*
 * Shows one name and one value for editing and returns the pair when the user confirms.
 * applet_parameter_editor() is the whole round trip: it builds the dialog, runs it until it closes
 * and reads answer() only after OK. The caller's parameter is never written to, so storing the
 * result is the caller's task.
 */
#include "dialogs/ui/ins_applet_parameter.h"
#include "shared/ui/dialog_controls.h"
#include "shared/ui/dialog_frame_rules.h"
#include "platform/ui/plain_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dravik {

ins_applet_parameter::ins_applet_parameter(const object_parameter& shown, const QString& caption,
                                           const dialog_look& look, hand_over_values& hand_over, QWidget* owner)
    : insert_dialog_frame(owner, look, hand_over, dialog_placement::centre_of_owner) {
    setObjectName(QStringLiteral("ins_applet_parameter"));
    enter_presses_no_button(*this);
    setWindowTitle(caption);
    // The boxes start with copies of the given texts, so a cancelled edit leaves `shown` as it
    // was.
    txt_name_ = new QLineEdit(QString::fromStdString(shown.name), this);
    txt_name_->setObjectName(QStringLiteral("txt_name"));
    txt_name_->setMinimumWidth(260);
    txt_value_ = new QLineEdit(QString::fromStdString(shown.value), this);
    txt_value_->setObjectName(QStringLiteral("txt_value"));
    auto* cmd_ok = push_button(this, "cmd_ok", QStringLiteral("OK"));
    auto* cmd_cancel = push_button(this, "cmd_cancel", QStringLiteral("Cancel"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Name:"), this)), 0, 0);
    grid->addWidget(txt_name_, 0, 1);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Value:"), this)), 1, 0);
    grid->addWidget(txt_value_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmd_ok);
    buttons->addWidget(cmd_cancel);
    grid->addLayout(buttons, 2, 0, 1, 2);

    // OK closes without checking anything: an empty name or value is handed back as it stands.
    connect(cmd_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmd_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads the boxes directly, which still works after the dialog has closed, as long as the object
// exists.
object_parameter ins_applet_parameter::answer() const {
    return {txt_name_->text().toStdString(), txt_value_->text().toStdString()};
}

std::optional<object_parameter> applet_parameter_editor(const object_parameter& shown, const QString& caption,
                                                        const dialog_look& look, hand_over_values& hand_over,
                                                        QWidget* owner) {
    // The editor lives on the stack and its boxes go with it on return, so the answer is copied
    // out as plain strings first.
    ins_applet_parameter editor(shown, caption, look, hand_over, owner);
    if (editor.exec() != QDialog::Accepted) return std::nullopt;
    return editor.answer();
}

}  // namespace dravik
