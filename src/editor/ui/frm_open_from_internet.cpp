#include "editor/ui/frm_open_from_internet.h"
#include "shared/ui/dialog_controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dravik {

frm_open_from_internet::frm_open_from_internet(QWidget* parent, opener open, const dialog_look& look)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      txt_url_(new QLineEdit(this)),
      open_(std::move(open)) {
    setObjectName(QStringLiteral("frm_open_from_internet"));
    setWindowTitle(QStringLiteral("Please specify the URL of the internet webpage"));
    txt_url_->setObjectName(QStringLiteral("txt_url"));
    txt_url_->setMinimumWidth(360);

    auto* ok = push_button(this, "cmd_ok", QStringLiteral("&OK"));
    ok->setDefault(true);
    auto* cancel = push_button(this, "cmd_cancel", QStringLiteral("&Cancel"));
    connect(ok, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* url_row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("URL:"), this);
    label->setBuddy(txt_url_);
    url_row->addWidget(label);
    url_row->addWidget(txt_url_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->addLayout(url_row);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);
    customize_form(*this, look);
}

void frm_open_from_internet::cmd_ok_Click() {
    // The download holds the window until it ends, within its time limit; a message about it
    // comes in a window of its own, with the usual pointer.
    setCursor(Qt::WaitCursor);
    const bool opened = open_(txt_url_->text().toStdString());
    unsetCursor();
    if (opened) accept();
}

}  // namespace dravik
