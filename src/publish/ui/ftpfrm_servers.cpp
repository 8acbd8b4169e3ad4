#include "publish/ui/ftpfrm_servers.h"

#include <QHBoxLayout>
#include <functional>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/twips.h"
#include "publish/ui/ftpfrm.h"
#include "publish/ui/ftpfrm_new.h"
#include "platform/ui/plain_text.h"

namespace dravik {

ftpfrm_servers::ftpfrm_servers(ftp_client_fields& fields, const ftp_window_services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      fields_(fields),
      services_(services),
      store_(ftp_server_list_file(services.program_folder)),
      lst_ftpservers_(new QListWidget(this)) {
    setObjectName(QStringLiteral("ftpfrm_servers"));
    setWindowTitle(QStringLiteral("Connect to Server"));
    setFixedSize(twips_to_pixels(7770), twips_to_pixels(5175));
    lst_ftpservers_->setObjectName(QStringLiteral("lst_ftpservers"));
    lst_ftpservers_->setAccessibleName(QStringLiteral("Servers"));
    connect(lst_ftpservers_, &QListWidget::itemDoubleClicked, this, [this] { cmd_connect_Click(); });

    auto* buttons = new QVBoxLayout;
    const auto button = [this](const char* caption, const char* name, std::function<void()> click) {
        auto* made = new QPushButton(QString::fromUtf8(caption), this);
        made->setObjectName(QString::fromUtf8(name));
        connect(made, &QPushButton::clicked, this, std::move(click));
        return made;
    };
    buttons->addWidget(button("&Connect", "cmd_connect", [this] { cmd_connect_Click(); }));
    buttons->addWidget(button("&New", "cmd_new", [this] { cmd_new_Click(); }));
    buttons->addWidget(button("&Edit", "cmd_edit", [this] { cmd_edit_Click(); }));
    buttons->addWidget(button("&Delete", "cmd_delete", [this] { cmd_delete_Click(); }));
    buttons->addStretch(1);
    auto* list_row = new QHBoxLayout;
    list_row->addWidget(lst_ftpservers_, 1);
    list_row->addLayout(buttons);
    auto* close_row = new QHBoxLayout;
    close_row->addStretch(1);
    close_row->addWidget(button("C&lose", "cmd_close", [this] { close(); }));
    auto* column = new QVBoxLayout(this);
    column->addWidget(plain_text(new QLabel(QStringLiteral("Connect to Server:"), this)));
    column->addLayout(list_row, 1);
    column->addLayout(close_row);

    customize_form(*this, services.look());
    refresh_server_list();
}

void ftpfrm_servers::refresh_server_list() {
    lst_ftpservers_->clear();
    if (store_.load() == ftp_server_store::file_state::malformed && !told_malformed_) {
        told_malformed_ = true;
        services_.asker.message_box("The FTP server list " + ftp_server_list_file(services_.program_folder) +
                                        " could not be read (" + store_.error() +
                                        "). It is shown empty and will not be changed.",
                                    message_buttons::ok, message_icon::warning);
    }
    for (const ftp_server_entry& server : store_.entries())
        lst_ftpservers_->addItem(QString::fromUtf8(server.session.c_str()));
    if (lst_ftpservers_->count() > 0) lst_ftpservers_->setCurrentRow(0);
}

int ftpfrm_servers::selected_position() const {
    const QListWidgetItem* current = lst_ftpservers_->currentItem();
    return current && current->isSelected() ? lst_ftpservers_->row(current) : -1;
}

void ftpfrm_servers::cmd_connect_Click() {
    const int position = selected_position();
    const std::optional<ftp_server_entry> server =
        position < 0 ? std::nullopt : store_.entry(static_cast<std::size_t>(position));
    if (!server) return;
    fields_ = {server->session, server->hostname, server->username, server->password,
               server->port,    server->proxy,    server->remotedirectory};
    // The list shows the hourglass for as long as the FTP window stands over it.
    setCursor(Qt::WaitCursor);
    ftpfrm window(fields_, services_, this);
    // The window shows as it connects, already modal as its exec below makes it.
    window.setWindowModality(Qt::ApplicationModal);
    if (!window.load()) {
        unsetCursor();  // the window said why; another server may be chosen
        return;
    }
    window.exec();
    unsetCursor();
    close();
}

void ftpfrm_servers::cmd_new_Click() {
    ftpfrm_new editor(false, 0, services_, [this] { refresh_server_list(); }, this);
    editor.exec();
}

void ftpfrm_servers::cmd_edit_Click() {
    const int position = selected_position();
    if (position < 0) return;
    ftpfrm_new editor(true, position, services_, [this] { refresh_server_list(); }, this);
    editor.exec();
}

void ftpfrm_servers::cmd_delete_Click() {
    const int position = selected_position();
    const std::string name = position < 0 ? "" : lst_ftpservers_->item(position)->text().toStdString();
    const message_answer answer = services_.asker.message_box(
        "Are you sure you want to Delete the server " + name + " ? ", message_buttons::yes_no_default_no, message_icon::none);
    if (answer != message_answer::yes || position < 0) return;
    if (store_.remove(static_cast<std::size_t>(position))) refresh_server_list();
}

}  // namespace dravik
