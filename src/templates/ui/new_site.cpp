/*
 * Collects a new site's name, root folder and FTP details and stores them when OK is pressed. The
 * constructor places the controls, then offers the FTP sites already known. OK gathers the fields
 * into one record for save_new_site; a failure text comes back as a message and leaves the dialog
 * open with its entries, while success closes it. The dialog is opened by its registered name,
 * through a maker that fetches the services anew each time.
 */
#include "templates/ui/new_site.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include "commands/ui/dialog_interface.h"
#include "platform/twips.h"
#include "shared/file_pickers.h"
#include "templates/site_lists.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// A control at its designed place, made as tall as its text needs and kept centred on that place.
template <typename control>
control* placed(control* widget, const char* name, float left, float top, float width, float height) {
    widget->setObjectName(QLatin1String(name));
    const int designed = twips_to_pixels(height);
    // Extra height is shared above and below: a control designed 19 pixels tall that needs 25 gets
    // 25 and starts 3 pixels higher, so neighbours in a row stay aligned on their centres.
    const int needed = std::max(designed, widget->sizeHint().height());
    widget->setGeometry(twips_to_pixels(left), twips_to_pixels(top) - (needed - designed) / 2, twips_to_pixels(width),
                        needed);
    return widget;
}

// A label ending before the box it names, moved left when its text is wider than the designed
// gap; when even the margin cannot hold it, the box starts later and keeps its right edge.
void label_for(const char* caption, const char* name, float left, QWidget& box) {
    constexpr int gap = 6, margin = 8;
    auto* label = plain_text(new QLabel(QString::fromUtf8(caption), box.parentWidget()));
    label->setObjectName(QLatin1String(name));
    label->adjustSize();
    // The box must already be in place, as its position is measured here. With a label 100 wide
    // and a box at x 96, 8 + 100 + 6 - 96 leaves it 18 short, so the box starts at 114 and is 18
    // narrower. The label then goes to 114 - 6 - 100 = 8, or to its designed left if that is
    // smaller.
    const int short_by = margin + label->width() + gap - box.x();
    if (short_by > 0) box.setGeometry(box.geometry().adjusted(short_by, 0, 0, 0));
    const int x = std::min(twips_to_pixels(left), box.x() - gap - label->width());
    label->move(x, box.y() + (box.height() - label->height()) / 2);
}

}  // namespace

new_site::new_site(new_site_services services, QWidget* owner)
    : dialog_without_cancel(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(std::move(services)) {
    setObjectName(QStringLiteral("new_site"));
    setWindowTitle(QStringLiteral("New Site"));

    txtsitename_ = placed(new QLineEdit(this), "txtsitename", 1440, 240, 2535, 285);
    label_for("Site Name:", "Label1", 600, *txtsitename_);
    txtsitefolder_ = placed(new QLineEdit(this), "txtsitefolder", 1440, 600, 4335, 285);
    label_for("Site Root Folder:", "Label5", 240, *txtsitefolder_);
    auto* browse = placed(new QPushButton(QStringLiteral("&Browse"), this), "cmdbrowse", 5880, 600, 1455, 375);
    // Without auto-default, Enter still means OK while the focus is on this button.
    browse->setAutoDefault(false);

    auto* frame = placed(new QGroupBox(QStringLiteral("FTP"), this), "Frame1", 120, 960, 7095, 2175);
    cmbalreadyftp_ = placed(new QComboBox(frame), "cmbalreadyftp", 1320, 240, 2895, 315);
    // Editable, so that a site not in the list can be typed in.
    cmbalreadyftp_->setEditable(true);
    label_for("FTP Site:", "Label2", 600, *cmbalreadyftp_);
    txtftpusername_ = placed(new QLineEdit(frame), "txtftpusername", 1320, 720, 1575, 285);
    label_for("Username:", "Label3", 480, *txtftpusername_);
    // The password is shown as it is typed, as the site list keeps it.
    txtftppassword_ = placed(new QLineEdit(frame), "txtftppassword", 4320, 720, 1575, 285);
    label_for("Password:", "Label4", 3360, *txtftppassword_);
    chk_ftp_prompt_ = placed(new QCheckBox(QStringLiteral("Prompt me for Username and Password"), frame),
                             "chk_ftp_prompt", 480, 1200, 3135, 375);
    chk_ftp_prompt_->adjustSize();

    auto* ok = placed(new QPushButton(QStringLiteral("&OK"), this), "cmdok", 2160, 3360, 1575, 375);
    ok->setDefault(true);
    auto* cancel = placed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdcancel", 3960, 3360, 1575, 375);
    cancel->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, [this] {
        const std::string folder = browse_for_folder(services_.prompts);
        // An empty result means no folder was picked, and whatever was typed before is kept.
        if (!folder.empty()) txtsitefolder_->setText(QString::fromStdString(folder));
    });
    connect(ok, &QPushButton::clicked, this, [this] { cmdok_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    setFixedSize(twips_to_pixels(7590 - 90), twips_to_pixels(3360 + 375 + 240));

    const QScreen* on = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (on) {
        // Centres on the whole screen. Its own origin is added so this holds on a second monitor
        // too: on a 1920-wide screen starting at x 1920, a 500-wide dialog goes to 1920 + 710 =
        // 2630.
        const QRect area = on->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    fill_ftp_site_list();
    customize_form(*this, services_.look);
}

void new_site::fill_ftp_site_list() {
    // The namespace is needed: the bare name would find this method, which hides the free function
    // that reads the list.
    const ftp_site_list list = dravik::fill_ftp_site_list(services_.program_folder);
    // An error is reported but does not end the filling; any sites returned with it are still
    // offered.
    if (!list.error.empty()) services_.prompts.show(list.error);
    for (const std::string& site : list.sites) cmbalreadyftp_->addItem(QString::fromStdString(site));
    if (!list.sites.empty()) cmbalreadyftp_->setCurrentIndex(0);
}

void new_site::cmdok_Click() {
    // The values are matched to the record's fields by position, so their order here must follow
    // its declaration.
    const new_site_fields site{txtsitename_->text().toStdString(),    txtsitefolder_->text().toStdString(),
                               cmbalreadyftp_->currentText().toStdString(), txtftpusername_->text().toStdString(),
                               txtftppassword_->text().toStdString(), chk_ftp_prompt_->isChecked()};
    const std::string failure = save_new_site(services_.program_folder, site);
    if (!failure.empty()) {
        services_.prompts.show(failure);
        return;
    }
    close();
}

void register_new_site_dialog(dialog_interface& dialogs, std::function<new_site_services()> services) {
    dialogs.register_dialog("new_site", [services = std::move(services)](QWidget* owner, const dialog_parameters&) {
        return new new_site(services(), owner);
    });
}

}  // namespace dravik
