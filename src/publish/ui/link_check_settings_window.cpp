/*
 * Copies the caller's link_check_settings into two text fields and writes them back on OK alone.
 * confirm() hands both texts to read_link_check_settings, which answers with either a complaint or
 * a complete new settings value. Since that value is assigned whole, settings_ never ends up with
 * one new number beside one old one.
 */
#include "publish/ui/link_check_settings_window.h"
#include "platform/ui/plain_text.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dravik {

link_check_settings_window::link_check_settings_window(QWidget* parent, link_check_settings& settings,
                                                       prompts& asker, const dialog_look& look)
    : QDialog(parent), settings_(settings), prompts_(asker) {
    setObjectName(QStringLiteral("frmlinksettings"));
    setWindowTitle(QStringLiteral("Link Check Settings"));
    txtthreads_ = new QLineEdit(QString::number(settings.threads), this);
    txtthreads_->setObjectName(QStringLiteral("txtthreads"));
    txtretries_ = new QLineEdit(QString::number(settings.retries), this);
    txtretries_->setObjectName(QStringLiteral("txtretries"));
    auto* form = new QFormLayout;
    form->addRow(plain_text(new QLabel(QStringLiteral("Threads:"), this)), txtthreads_);
    form->addRow(plain_text(new QLabel(QStringLiteral("Retries:"), this)), txtretries_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdok"));
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("cmdcancel"));
    // OK runs confirm() and not accept(), so a complaint can keep the window open with the typed
    // text still in it.
    connect(buttons, &QDialogButtonBox::accepted, this, &link_check_settings_window::confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    customize_form(*this, look);
    setFixedWidth(260);
}

void link_check_settings_window::confirm() {
    const auto read = read_link_check_settings(txtthreads_->text().toStdString(), txtretries_->text().toStdString());
    if (const std::string* complaint = std::get_if<std::string>(&read)) {
        prompts_.show(*complaint, message_icon::warning);
        return;
    }
    // Stored before accept(), so a caller waiting in exec() finds the new numbers in its own
    // object as soon as that returns.
    settings_ = std::get<link_check_settings>(read);
    accept();
}

}  // namespace dravik
