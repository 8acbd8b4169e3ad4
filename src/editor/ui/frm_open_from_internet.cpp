/*
 * Takes an address, has it fetched by a background task and passes the page to a callback that
 * opens it. cmd_ok_Click locks the controls and starts the task, and fetched() unlocks them and
 * closes the dialog only if the page was opened. reject() is the one way out that stops a running
 * fetch.
 */
#include "editor/ui/frm_open_from_internet.h"
#include "shared/ui/dialog_controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

#include "platform/qt_text.h"
#include "platform/ui/plain_text.h"

namespace dravik {

frm_open_from_internet::frm_open_from_internet(QWidget* parent, fetcher fetch, opener open, const dialog_look& look)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      txt_url_(new QLineEdit(this)),
      progress_(plain_text(new QLabel(this))),
      fetch_page_(std::move(fetch)),
      open_(std::move(open)) {
    setObjectName(QStringLiteral("frm_open_from_internet"));
    setWindowTitle(QStringLiteral("Please specify the URL of the internet webpage"));
    txt_url_->setObjectName(QStringLiteral("txt_url"));
    txt_url_->setMinimumWidth(360);
    progress_->setObjectName(QStringLiteral("lbl_progress"));
    progress_->setMaximumWidth(460);
    progress_->hide();

    ok_ = push_button(this, "cmd_ok", QStringLiteral("&OK"));
    ok_->setDefault(true);
    auto* cancel = push_button(this, "cmd_cancel", QStringLiteral("&Cancel"));
    connect(ok_, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* url_row = new QHBoxLayout;
    auto* label = plain_text(new QLabel(QStringLiteral("URL:"), this));
    label->setBuddy(txt_url_);
    url_row->addWidget(label);
    url_row->addWidget(txt_url_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->addLayout(url_row);
    column->addWidget(progress_);
    column->addLayout(buttons);
    // The dialog follows its contents, so it grows when the progress line appears and shrinks when
    // it goes. The maximum width of that line keeps a long address from stretching it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    customize_form(*this, look);
}

// Cancel is left enabled, as it is the way to stop the fetch.
void frm_open_from_internet::show_fetching(bool on) {
    txt_url_->setEnabled(!on);
    ok_->setEnabled(!on);
    progress_->setVisible(on);
    if (on) progress_->setText(qt_text("Fetching " + txt_url_->text().toStdString() + " ..."));
}

void frm_open_from_internet::cmd_ok_Click() {
    if (fetching()) return;
    // Copied here because the job runs on another thread, where widgets must not be touched.
    const std::string url = txt_url_->text().toStdString();
    // Carries the result from the job to the finishing callback. Both share ownership, so the page
    // lives as long as either needs it.
    auto page = std::make_shared<fetched_web_page>();
    show_fetching(true);
    // The job holds its own copies of the address and of the fetcher and does not use the dialog's
    // members.
    fetch_.start(this, [page, url, fetch = fetch_page_](const std::atomic<bool>& stop) { *page = fetch(url, stop); },
                 [this, page](const std::string& failure) {
                     if (!failure.empty()) *page = {false, false, failure, {}, {}};
                     fetched(std::move(*page));
                 });
}

void frm_open_from_internet::fetched(fetched_web_page page) {
    // Comes before open_, so that a page that cannot be opened leaves the address ready to be
    // edited and tried again.
    show_fetching(false);
    // A message about a failure comes in a window of its own; the dialog stays with its address.
    if (open_(std::move(page))) accept();
}

void frm_open_from_internet::reject() {
    // Called without asking whether a fetch is running, and before the base class closes the
    // dialog.
    fetch_.stop();
    QDialog::reject();
}

}  // namespace dravik
