#include "publish/ui/ftpfrm_new.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt_text.h"
#include "platform/twips.h"
#include "shared/ui/dialog_controls.h"
#include "platform/ui/plain_text.h"

namespace dravik {

ftpfrm_new::ftpfrm_new(bool EDIT_CONNECTION, int EDIT_INDEX, const ftp_window_services& services,
                       std::function<void()> saved, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      EDIT_CONNECTION_(EDIT_CONNECTION),
      EDIT_INDEX_(EDIT_INDEX),
      store_(ftp_server_list_file(services.program_folder)),
      services_(services),
      saved_(std::move(saved)) {
    setObjectName(QStringLiteral("ftpfrm_new"));
    setWindowTitle(QStringLiteral("FTP Servers - New Connection"));
    setFixedSize(twips_to_pixels(7035), twips_to_pixels(3405));

    auto* grid = new QGridLayout;
    int row = 0;
    const auto box = [this, grid, &row](const char* caption, const char* name, bool new_row = true) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromUtf8(name));
        auto* label = plain_text(new QLabel(QString::fromUtf8(caption), this));
        label->setBuddy(edit);
        if (new_row) {
            grid->addWidget(label, row, 0);
            grid->addWidget(edit, row++, 1);
        }
        return std::pair{label, edit};
    };
    txt_session_ = box("Session Name:", "txt_session").second;
    // The port sits at the right end of the host's row.
    auto* host_row = new QHBoxLayout;
    auto [host_label, host] = box("Host name:", "txt_hostname", false);
    auto [port_label, port] = box("Port:", "txt_port", false);
    txt_hostname_ = host;
    txt_port_ = port;
    txt_port_->setFixedWidth(60);
    host_row->addWidget(txt_hostname_, 1);
    host_row->addWidget(port_label);
    host_row->addWidget(txt_port_);
    grid->addWidget(host_label, row, 0);
    grid->addLayout(host_row, row++, 1);
    txt_username_ = box("User name:", "txt_username").second;
    txt_password_ = box("Password:", "txt_password").second;
    txt_password_->setEchoMode(QLineEdit::Password);
    txt_password_->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"
    txt_remotedir_ = box("Remote Directory:", "txt_remotedir").second;
    txt_proxy_ = box("Proxy:", "txt_proxy").second;

    auto* ok = push_button(this, "cmd_ok", QStringLiteral("&OK"));
    ok->setDefault(true);
    auto* cancel = push_button(this, "cmd_cancel", QStringLiteral("&Cancel"));
    connect(ok, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addStretch(1);
    column->addLayout(buttons);

    // The load step: the look, the file read afresh, the boxes filled.
    customize_form(*this, services.look());
    store_.load();
    const std::optional<ftp_server_entry> edited =
        EDIT_CONNECTION_ && EDIT_INDEX_ >= 0 ? store_.entry(static_cast<std::size_t>(EDIT_INDEX_)) : std::nullopt;
    if (EDIT_CONNECTION_) {
        setWindowTitle(QStringLiteral("FTP Servers - Edit Connection"));
        if (edited) {
            txt_session_->setText(qt_text(edited->session));
            txt_hostname_->setText(qt_text(edited->hostname));
            txt_port_->setText(qt_text(edited->port));
            txt_username_->setText(qt_text(edited->username));
            txt_password_->setText(qt_text(edited->password));
            txt_remotedir_->setText(qt_text(edited->remotedirectory));
            txt_proxy_->setText(qt_text(edited->proxy));
        }
    } else {
        txt_port_->setText(QStringLiteral("21"));
    }
}

ftp_server_entry ftpfrm_new::typed() const {
    const auto text = [](const QLineEdit* box) { return box->text().toStdString(); };
    return {text(txt_session_), text(txt_hostname_), text(txt_username_), text(txt_password_),
            text(txt_port_),    text(txt_remotedir_), text(txt_proxy_)};
}

void ftpfrm_new::cmd_ok_Click() {
    // A list file that could not be read was said so by the list, and is never written over.
    const bool written = EDIT_CONNECTION_ ? store_.edit(static_cast<std::size_t>(EDIT_INDEX_), typed())
                                          : store_.append(typed());
    if (written && saved_) saved_();
    if (!written && store_.state() != ftp_server_store::file_state::malformed)
        services_.asker.message_box(store_.error(), message_buttons::ok, message_icon::warning);
    accept();
}

}  // namespace dravik
