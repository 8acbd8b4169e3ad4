#include "publish/ui/ftpfrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <map>

#include "platform/edited_name.h"
#include "platform/qt_text.h"
#include "platform/twips.h"
#include "publish/ftp_client_logic.h"
#include "publish/ftp_listing.h"
#include "publish/remote_names.h"
#include "shared/file_pickers.h"
#include "shared/ui/dialog_frame_rules.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace fs = std::filesystem;

namespace {

constexpr const char* site_menu_title = "Nimbrel Software Velmora";

// Places a control at its designed place, given in twips.
template <typename control>
control* placed(control* made, const char* name, int left, int top, int width = 0, int height = 0) {
    made->setObjectName(QString::fromUtf8(name));
    if (width > 0) {
        made->setGeometry(twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width), twips_to_pixels(height));
    } else {
        made->adjustSize();
        made->move(twips_to_pixels(left), twips_to_pixels(top));
    }
    return made;
}

QTreeWidget* file_list(QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setHeaderLabels({QStringLiteral("File"), QStringLiteral("Size"), QStringLiteral("Date"), QStringLiteral("Attributes")});
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setSortingEnabled(false);
    list->setUniformRowHeights(true);
    return list;
}

// A push button that Enter never presses: Enter in the folder box lists the folder.
QPushButton* plain_button(const QString& caption, QWidget* parent) {
    auto* made = new QPushButton(caption, parent);
    made->setAutoDefault(false);
    made->setDefault(false);
    return made;
}

// A listed name as a row shows it: control bytes, which a row cannot show, as "?", and bytes of
// no UTF-8 as the marks the rename box shows them with.
QString shown_name(const std::string& name) {
    std::string shown = name;
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    return qt_text(name_as_text(shown));
}

QString short_date(const QDateTime& when) { return QLocale().toString(when, QLocale::ShortFormat); }

// A local row's file name in its own bytes, which need not be UTF-8.
std::string local_row_name(const QTreeWidgetItem* row) { return row->data(0, Qt::UserRole).toByteArray().toStdString(); }

// The size, date and attribute columns as wide as their texts; the name takes what is left,
// though never so little that a name cannot be read.
void fit_columns(QTreeWidget& list) {
    int others = 0;
    for (int column = 1; column < 4; ++column) {
        list.resizeColumnToContents(column);
        others += list.columnWidth(column);
    }
    list.setColumnWidth(0, std::max(list.viewport()->width() - others, 100));
}

}  // namespace

ftpfrm::ftpfrm(ftp_client_fields& fields, const ftp_window_services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      fields_(fields),
      services_(services) {
    setObjectName(QStringLiteral("ftpfrm"));
    setWindowTitle(QStringLiteral("FTP"));
    build_controls();
    // However the program ends, a transfer under way stops and removes what it left half done.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { stop_transfer(); });
}

ftpfrm::~ftpfrm() = default;

void ftpfrm::build_controls() {
    setFixedSize(twips_to_pixels(11850), twips_to_pixels(8415));
    auto* transfer_label = placed(plain_text(new QLabel(QStringLiteral("Transfer Type:"), this)), "Label6", 3720, 120);
    chkascii_ = placed(new QCheckBox(QStringLiteral("ASCII"), this), "chkascii", 4920, 120, 855, 255);
    // The caption ends short of its box, however wide the font draws it.
    transfer_label->move(std::min(transfer_label->x(), chkascii_->x() - transfer_label->width() - 4),
                         chkascii_->y() + (chkascii_->height() - transfer_label->height()) / 2);
    chkbinary_ = placed(new QCheckBox(QStringLiteral("Binary"), this), "chkbinary", 6000, 120, 975, 255);
    chkbinary_->setChecked(true);
    connect(chkascii_, &QCheckBox::clicked, this, [this](bool on) {
        if (on) chkbinary_->setChecked(false);
    });
    connect(chkbinary_, &QCheckBox::clicked, this, [this](bool on) {
        if (on) chkascii_->setChecked(false);
    });

    // A menu bar whose parent is a window spreads over the window's top: this one stands in a
    // holder of its own at its designed place.
    auto* menu_holder = placed(new QWidget(this), "ftpmenu_holder", 7680, 120, 855, 375);
    ftpmenu_ = new QMenuBar(menu_holder);
    ftpmenu_->setObjectName(QStringLiteral("ftpmenu"));
    ftpmenu_->setNativeMenuBar(false);
    ftpmenu_->setStyleSheet(QStringLiteral("QMenuBar { background: white; } QMenuBar::item:selected { background: #C8D2FD; }"));

    auto* frame1 = placed(new QGroupBox(QStringLiteral("Localhost:"), this), "Frame1", 120, 600, 4095, 7575);
    auto* folder_label = placed(plain_text(new QLabel(QStringLiteral("Folder :"), frame1)), "Label1", 120, 360);
    txtFolder_ = placed(new QLineEdit(frame1), "txtFolder", 120, 600, 3855, 285);
    txtFolder_->setAccessibleName(QStringLiteral("Folder"));
    folder_label->setBuddy(txtFolder_);
    // A typed folder lists once the typing ends: Enter, or the focus moving on.
    keep_enter_in(*txtFolder_);  // Enter lists the typed folder
    // Enter lists the typed folder again; leaving the box lists it only when it changed, so focus
    // taken from the box as the window closes reads no folder (which may be gone by then).
    connect(txtFolder_, &QLineEdit::returnPressed, this, [this] { list_local_folder_files(); });
    connect(txtFolder_, &QLineEdit::editingFinished, this, [this] {
        if (txtFolder_->text() != listed_folder_) list_local_folder_files();
    });
    auto* browse = placed(plain_button(QStringLiteral("Browse Folders"), frame1), "btnBrowseDir", 2280, 960, 1695, 375);
    connect(browse, &QPushButton::clicked, this, [this] { btnBrowseDir_Click(); });
    lvlocal_ = placed(file_list(frame1), "lvlocal", 240, 1560, 3495, 5775);
    lvlocal_->setAccessibleName(QStringLiteral("Local files"));
    // The pointer over a local row shows the row's whole name, which the column may cut.
    lvlocal_->setMouseTracking(true);
    connect(lvlocal_, &QTreeWidget::itemEntered, this, [this](QTreeWidgetItem* row) { lvlocal_->setToolTip(plain_tool_tip(row->text(0))); });

    const auto picture_button = [this](const char* name, int top, QStyle::StandardPixmap picture, const char* tip) {
        auto* button = placed(new QToolButton(this), name, 4920, top, 1215, 735);
        button->setIcon(style()->standardIcon(picture));
        button->setIconSize(QSize(32, 32));
        button->setToolTip(plain_tool_tip(QString::fromUtf8(tip)));
        button->setAccessibleName(button->toolTip());
        return button;
    };
    auto* upload = picture_button("cmdupload", 3000, QStyle::SP_ArrowRight, "Upload");
    connect(upload, &QToolButton::clicked, this, [this] { cmdupload_Click(); });
    auto* download = picture_button("cmddownload", 3840, QStyle::SP_ArrowLeft, "Download");
    connect(download, &QToolButton::clicked, this, [this] { cmddownload_Click(); });
    auto* disconnect = placed(plain_button(QStringLiteral("&Disconnect"), this), "cmd_disconnect", 4800, 5040, 1575, 375);
    connect(disconnect, &QPushButton::clicked, this, [this] { cmd_disconnect_Click(); });
    cmdcancel_ = placed(plain_button(QStringLiteral("Cancel"), this), "cmdcancel", 4800, 5520, 1575, 375);
    cmdcancel_->setToolTip(QStringLiteral("Stop the operation under way"));
    cmdcancel_->setAccessibleName(cmdcancel_->toolTip());
    cmdcancel_->hide();
    connect(cmdcancel_, &QPushButton::clicked, this, [this] {
        if (worker_) worker_->cancel();
    });
    prgtransfer_ = placed(new QProgressBar(this), "prgtransfer", 4320, 6060, 2250, 255);
    prgtransfer_->setAccessibleName(QStringLiteral("Transfer progress"));
    prgtransfer_->setTextVisible(false);
    prgtransfer_->hide();
    lblprogress_ = placed(plain_text(new QLabel(this)), "lblprogress", 4320, 6360, 2250, 255);
    lblprogress_->hide();
    // The status tells what a cancelled batch moved and what it did not, or a server's whole
    // answer: it starts higher than designed and reaches the window's foot, below the progress,
    // and a note longer than that scrolls there.
    auto* status_caption = placed(plain_text(new QLabel(QStringLiteral("Status:"), this)), "Label8", 4320, 6720);
    auto* status_area = placed(new QScrollArea(this), "status_area", 4320, 7000, 2370, 1380);
    status_area->setFrameShape(QFrame::NoFrame);
    status_area->setWidgetResizable(true);
    status_area->setAccessibleName(QStringLiteral("Status"));
    lblstatus_ = plain_text(new QLabel(QStringLiteral("Offline")));
    lblstatus_->setObjectName(QStringLiteral("lblstatus"));
    lblstatus_->setWordWrap(true);
    lblstatus_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblstatus_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_caption->setBuddy(status_area);
    status_area->setWidget(lblstatus_);
    // The note reads on the window's own background, as the rest of its captions do.
    status_area->viewport()->setAutoFillBackground(false);
    lblstatus_->setAutoFillBackground(false);

    auto* frame2 = placed(new QGroupBox(QStringLiteral("FTP Site:"), this), "Frame2", 6720, 600, 4935, 7575);
    auto* up = placed(new QToolButton(frame2), "cmdup", 120, 240, 435, 315);
    up->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
    up->setToolTip(QStringLiteral("Up to the parent folder"));
    up->setAccessibleName(up->toolTip());
    connect(up, &QToolButton::clicked, this, [this] { cmdup_Click(); });
    lblremotefolder_ = placed(plain_text(new QLabel(frame2)), "lblremotefolder", 660, 270, 4155, 255);
    lvftp_ = placed(file_list(frame2), "lvftp", 120, 660, 4695, 6675);
    lvftp_->setAccessibleName(QStringLiteral("Server files"));
    connect(lvftp_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* row) { lvftp_DblClick(row); });
    waiting_controls_ = {chkascii_, chkbinary_, menu_holder, frame1, upload, download, disconnect, frame2};
}

bool ftpfrm::load() {
    customize_form(*this, services_.look());
    worker_ = std::make_unique<ftp_worker>(services_.limits);
    connect(worker_.get(), &ftp_worker::progress, this, &ftpfrm::show_progress);
    connect(worker_.get(), &ftp_worker::file_started, this, [this](int n, int total, const QString& name) {
        set_status("File " + std::to_string(n) + " of " + std::to_string(total) + ": " + name.toStdString());
        prgtransfer_->setRange(0, 0);
    });
    ftpmenu_->clear();
    QMenu* header = ftpmenu_->addMenu(QStringLiteral("FTP Site Menu"));
    header->setObjectName(QStringLiteral("8ftpmenu"));
    for (const auto& [key, caption] : {std::pair{"mnucreatedir", "Create Directory"},
                                       std::pair{"mnurename", "Rename File/Directory"},
                                       std::pair{"mnudelete", "Delete File/Directory"}}) {
        QAction* item = header->addAction(QString::fromUtf8(caption));
        item->setObjectName(QString::fromUtf8(key));
        connect(item, &QAction::triggered, this, [this, key = std::string(key)] { ftpmenu_Click(key); });
    }
    // The header's caption must show whole, whatever the font makes of the designed width.
    QWidget* holder = ftpmenu_->parentWidget();
    holder->resize(std::max(holder->width(), ftpmenu_->sizeHint().width()), std::max(holder->height(), ftpmenu_->sizeHint().height()));
    ftpmenu_->setGeometry(holder->rect());
    // The window shows while it connects, so the progress and Cancel can be seen.
    show();
    try {
        cmdconnect_Click();
        return true;
    } catch (const std::exception& failure) {
        // A connection the user cancelled is no error.
        if (!worker_->was_cancelled())
            services_.asker.message_box(failure.what(), message_buttons::ok, message_icon::warning);
        done(QDialog::Rejected);
        return false;
    }
}

void ftpfrm::cmdconnect_Click() {
    CFtp& ftp = worker_->session();
    ftp.RemoteHost(fields_.HOSTNAME);
    if (!fields_.Port.empty()) {
        const std::optional<int> port = ftp_port_from_text(fields_.Port);
        if (!port) throw std::invalid_argument("Could not connect: the port is not a number from 1 to 65535.");
        ftp.Port(*port);
    }
    ftp.UserName(fields_.UserName);
    ftp.Password(fields_.Password);
    ftp.ProxyName(fields_.PROXY);
    // The boxes are read only here: later changes of them leave the session as it is.
    ftp.TransferType(chkascii_->isChecked() ? ftp_transfer_ascii : ftp_transfer_binary);
    set_status("Connecting...");
    if (!in_background([](CFtp& session) { return session.Connect("", "", "", ""); })) {
        set_status("Offline");
        throw std::runtime_error(failure_message("Could not connect", ftp.LastError()));
    }
    set_status("Connected");
    const std::string folder = fields_.REMOTEDIRECTORY;
    if (!folder.empty() && !in_background([&folder](CFtp& session) { return session.ChangeDir(folder); }))
        set_status(failure_message("Connected; the folder " + folder + " could not be opened", ftp.LastError()));
    list_remote_folder();
    setWindowTitle(qt_text("FTP Client - Session : " + fields_.SESSION));
}

bool ftpfrm::in_background(const std::function<bool(CFtp&)>& job, bool batch) {
    for (QWidget* control : waiting_controls_) control->setEnabled(false);
    prgtransfer_->setRange(0, 0);  // moving, until a size is known
    lblprogress_->clear();
    if (batch) {
        cmdcancel_->show();
        prgtransfer_->show();
        lblprogress_->show();
    }
    // Quick operations end before the progress shows, so it never flickers.
    QTimer show_later;
    show_later.setSingleShot(true);
    connect(&show_later, &QTimer::timeout, this, [this] {
        cmdcancel_->show();
        prgtransfer_->show();
        lblprogress_->show();
    });
    if (!batch) show_later.start(500);
    const auto restore = [this] {
        cmdcancel_->hide();
        prgtransfer_->hide();
        lblprogress_->hide();
        for (QWidget* control : waiting_controls_) control->setEnabled(true);
    };
    try {
        const bool answer = worker_->run(job);
        restore();
        resume_listed_rows();
        return answer;
    } catch (...) {
        restore();
        resume_listed_rows();
        throw;
    }
}

void ftpfrm::show_progress(qint64 done, qint64 total) {
    if (total > 0) {
        // The bar counts kilobytes, so sizes beyond the range of its int stay exact enough.
        prgtransfer_->setRange(0, static_cast<int>(std::min<qint64>(total / 1024 + 1, INT_MAX)));
        prgtransfer_->setValue(static_cast<int>(std::min<qint64>(done / 1024, INT_MAX)));
    }
    lblprogress_->setText(qt_text(transfer_progress_text(static_cast<std::uint64_t>(done), static_cast<std::uint64_t>(total))));
}

std::string ftpfrm::list_remote_folder() {
    // The status before the listing comes back once it has gone well.
    const std::string before = lblstatus_->text().toStdString();
    set_status("Listing " + worker_->session().GetCurrDir() + "\u2026");
    std::string failure;
    if (in_background([](CFtp& session) { return session.ListDir(""); })) {
        set_status(before);
        if (const std::size_t left_out = worker_->session().LongNamesLeftOut(); left_out > 0)
            set_status(std::to_string(left_out) + (left_out == 1 ? " entry is" : " entries are") +
                       " left out: a name longer than " + std::to_string(ftp_longest_name) + " bytes is no file name.");
    } else {
        failure = worker_->was_cancelled() ? "Listing cancelled"
                                           : failure_message("Could not list the folder", worker_->session().LastError());
        set_status(failure);
    }
    display_dir_files();
    return failure;
}

void ftpfrm::display_dir_files() {
    lvftp_->clear();
    ++listing_shown_;
    CFtp& ftp = worker_->session();
    try {
        lblremotefolder_->setText(qt_text(ftp.GetCurrDir()));
    } catch (const std::exception&) {
        lblremotefolder_->clear();
    }
    add_listed_rows(listing_shown_);
}

void ftpfrm::add_listed_rows(std::uint64_t listing) {
    // A newer listing ends this one's rows; an operation on the server, which may list anew,
    // holds them until it has ended.
    if (listing != listing_shown_ || !worker_ || busy()) return;
    const CFtpFiles& files = worker_->session().Files();
    const int from = lvftp_->topLevelItemCount();
    const int to = std::min(files.Count(), from + rows_per_piece);
    if (from >= to) return;
    const QIcon folder = style()->standardIcon(QStyle::SP_DirIcon);
    QList<QTreeWidgetItem*> rows;
    for (int i = from; i < to; ++i) {
        const CFtpFile& file = files.Item(i + 1);
        auto* row = new QTreeWidgetItem({shown_name(file.FILENAME()), QString::number(file.FileSize()),
                                         short_date(file.FileDate()), QString::number(file.Attributes())});
        if (file.IsDirectory()) row->setIcon(0, folder);
        row->setToolTip(0, plain_tool_tip(row->text(0)));  // a long name is cut in its column
        if (!file.IsUsableName()) {
            // Shown, so the listing is whole, but greyed and never selected: no transfer, rename
            // or delete can reach it.
            row->setFlags(Qt::NoItemFlags);
            row->setToolTip(0, plain_tool_tip(row->text(0) + (file.SharesItsName()
                                                                  ? QStringLiteral(" - listed twice: no command could tell which is meant")
                                                                  : QStringLiteral(" - not a usable name: it is a path or holds a control character"))));
        }
        rows.append(row);
    }
    lvftp_->addTopLevelItems(rows);
    if (from == 0 || to == files.Count()) fit_columns(*lvftp_);
    // The rest in later turns of the event loop: a folder of any size leaves the window answering.
    if (to < files.Count()) resume_listed_rows();
}

void ftpfrm::resume_listed_rows() {
    QMetaObject::invokeMethod(this, [this, listing = listing_shown_] { add_listed_rows(listing); }, Qt::QueuedConnection);
}

void ftpfrm::list_local_folder_files() {
    listed_folder_ = txtFolder_->text();
    const std::string folder = listed_folder_.toStdString();
    if (is_blank_folder(folder)) return;
    lvlocal_->clear();
    const local_folder_listing listing = dravik::list_local_folder_files(folder);
    for (const local_file_row& file : listing.files) {
        auto* row = new QTreeWidgetItem(lvlocal_, {qt_text(file.name), QString::number(file.size), short_date(file.modified),
                                                   QString::number(file.attributes)});
        row->setData(0, Qt::UserRole, QByteArray::fromStdString(file.name));
    }
    fit_columns(*lvlocal_);
    if (!listing.ok) services_.asker.message_box(listing.error, message_buttons::ok, message_icon::none);
}

void ftpfrm::set_status(const std::string& text) { lblstatus_->setText(qt_text(text)); }

bool ftpfrm::has_local_folder() {
    if (!is_blank_folder(txtFolder_->text().toStdString())) return true;
    services_.asker.message_box("Choose the local folder first: the Folder box is empty.", message_buttons::ok,
                                message_icon::warning);
    return false;
}

void ftpfrm::cmdupload_Click() {
    if (!has_local_folder()) return;
    const std::string folder = txtFolder_->text().toStdString();
    std::vector<batch_file> batch;
    for (int i = 0; i < lvlocal_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = lvlocal_->topLevelItem(i);
        if (!row->isSelected()) continue;
        // The name's own bytes, which need not be UTF-8, travel; the row shows what it can.
        const std::string name = local_row_name(row);
        batch.push_back({name, [path = local_transfer_path(folder, name), name](CFtp& ftp) { return ftp.PutFile(path, name); }});
    }
    if (batch.empty()) return;
    transfer_outcome outcome;
    try {
        outcome = transfer_batch(batch, true);
        // The upload's own report takes the status: a listing after it that failed is told there
        // too, or its empty list would pass for an empty folder.
        if (const std::string failure = list_remote_folder(); !failure.empty())
            outcome.notes += (outcome.notes.empty() ? "" : " ") + failure;
    } catch (const std::exception&) {
        services_.asker.message_box("Error while uploading files.", message_buttons::ok, message_icon::warning);
        set_status("Error");
        return;
    }
    finish_transfer("uploading", outcome);
}

void ftpfrm::cmddownload_Click() {
    if (!has_local_folder()) return;
    const std::string folder = txtFolder_->text().toStdString();
    transfer_outcome outcome;
    bool replace_all = false;
    // Every question is asked before the batch starts, so it runs as one operation.
    std::vector<batch_file> batch;
    // Rows address the listing by position, so the entries are read before anything changes.
    std::vector<CFtpFile> chosen;
    const CFtpFiles& files = worker_->session().Files();
    for (int i = 0; i < lvftp_->topLevelItemCount() && i < files.Count(); ++i) {
        if (lvftp_->topLevelItem(i)->isSelected()) chosen.push_back(files.Item(i + 1));
    }
    try {
        for (const CFtpFile& entry : chosen) {
            const std::string& name = entry.FILENAME();
            if (!entry.IsUsableName()) {
                add_failed_name(outcome.failures, name, "not a name inside the chosen folder");
                continue;
            }
            const std::optional<std::string> target = local_path_inside(folder, name);
            if (!target) {
                add_failed_name(outcome.failures, name, "no file of that name can be written in the chosen folder");
                continue;
            }
            if (entry.IsDirectory()) {
                add_failed_name(outcome.failures, name, "a folder");
                continue;
            }
            std::error_code error;
            if (!replace_all && std::filesystem::exists(*target, error)) {
                const message_answer answer = services_.asker.message_box(
                    replace_question(name), message_buttons::yes_all_no_cancel_default_no, message_icon::question);
                if (answer == message_answer::cancel) return;
                if (answer == message_answer::no) continue;
                replace_all = answer == message_answer::yes_to_all;
            }
            batch.push_back({name, [name, path = *target](CFtp& ftp) { return ftp.GetFile(name, path, false); }, *target});
        }
        if (!batch.empty()) {
            const std::string refused = outcome.failures;
            outcome = transfer_batch(batch, false);
            outcome.failures = refused + outcome.failures;
        }
    } catch (const std::exception&) {
        services_.asker.message_box("Error while downloading files.", message_buttons::ok, message_icon::warning);
        set_status("Error");
        return;
    }
    list_local_folder_files();
    finish_transfer("downloading", outcome);
}

ftpfrm::transfer_outcome ftpfrm::transfer_batch(const std::vector<batch_file>& batch, bool upload) {
    transfer_outcome outcome;
    // Written by the job only, read once it has ended.
    std::vector<std::pair<std::string, std::string>> failed;
    const auto total = static_cast<int>(batch.size());
    outcome.done.upload = upload;
    outcome.done.total = total;
    set_status(total == 1 ? "Transferring " + batch.front().name : "Transferring " + std::to_string(total) + " files");
    in_background([&](CFtp& ftp) {
        for (int n = 0; n < total; ++n) {
            const batch_file& file = batch[static_cast<std::size_t>(n)];
            worker_->announce_file(n + 1, total, file.name);
            const bool moved = file.move(ftp);
            if (upload && !ftp.LastNote().empty()) outcome.notes += (outcome.notes.empty() ? "" : " ") + ftp.LastNote();
            if (moved) {
                outcome.done.moved.push_back(file.name);
                continue;
            }
            if (ftp.Stopped()) {
                outcome.done.stopped = file.name;
                outcome.done.stopped_whole = !upload || !ftp.TargetTouched();
                break;
            }
            failed.emplace_back(file.name, ftp.LastError());
        }
        return true;
    }, true);
    // A cancel that came once every file had gone stopped nothing.
    outcome.cancelled = worker_->was_cancelled() && static_cast<int>(outcome.done.moved.size() + failed.size()) < total;
    for (const batch_file& file : batch) {
        std::error_code error;
        if (!upload && file.name == outcome.done.stopped) outcome.done.stopped_existed = fs::exists(file.local_path, error);
    }
    for (const auto& [name, reason] : failed) add_failed_name(outcome.failures, name, reason);
    return outcome;
}

void ftpfrm::finish_transfer(const std::string& verb, const transfer_outcome& outcome) {
    std::string status = outcome.cancelled ? cancelled_batch_status(outcome.done) : "";
    if (!outcome.notes.empty()) status += (status.empty() ? "" : " ") + outcome.notes;
    set_status(status);
    if (!outcome.failures.empty()) {
        services_.asker.message_box("Error while " + verb + " these files:" + outcome.failures, message_buttons::ok,
                                    message_icon::warning);
    }
}

void ftpfrm::lvftp_DblClick(QTreeWidgetItem* row) {
    const CFtpFiles& files = worker_->session().Files();
    const int index = lvftp_->indexOfTopLevelItem(row);
    if (index < 0 || index >= files.Count()) return;
    const CFtpFile& entry = files.Item(index + 1);
    // A symbolic link may lead to a folder: the server's answer to entering it tells.
    const bool may_be_folder = entry.IsDirectory() || (entry.Attributes() & ftp_link_attribute) != 0;
    if (!may_be_folder || !entry.IsUsableName()) return;
    open_remote_folder(entry.FILENAME() + "/");
}

void ftpfrm::cmdup_Click() { open_remote_folder(".."); }

void ftpfrm::open_remote_folder(const std::string& path) {
    try {
        if (!in_background([&path](CFtp& ftp) { return ftp.ChangeDir(path); })) {
            // A folder that cannot be entered leaves the list as it was.
            if (!worker_->was_cancelled()) set_status(failure_message("Could not open " + path, worker_->session().LastError()));
            return;
        }
        list_remote_folder();
    } catch (const std::exception& failure) {
        set_status(failure.what());
    }
}

void ftpfrm::ftpmenu_Click(const std::string& key) {
    static const std::map<std::string, void (ftpfrm::*)()> commands = {
        {"mnucreatedir", &ftpfrm::mnucreatedir}, {"mnurename", &ftpfrm::mnurename}, {"mnudelete", &ftpfrm::mnudelete}};
    if (const auto found = commands.find(key); found != commands.end()) (this->*found->second)();
}

void ftpfrm::mnucreatedir() {
    try {
        const std::optional<std::string> name =
            services_.asker.input_box("Please enter the directory name", site_menu_title, "");
        if (!name || name->empty()) return;
        if (!in_background([&name](CFtp& ftp) { return ftp.MakeDir(*name); }) && !worker_->was_cancelled())
            throw std::runtime_error(worker_->session().LastError());
        list_remote_folder();
    } catch (const std::exception&) {
        services_.asker.message_box("Error could not create directory !", message_buttons::ok, message_icon::warning,
                                    site_menu_title);
    }
}

void ftpfrm::mnurename() {
    try {
        const QList<QTreeWidgetItem*> selected = lvftp_->selectedItems();
        if (selected.isEmpty()) throw std::runtime_error("no row is selected");
        QTreeWidgetItem* row = lvftp_->currentItem() && lvftp_->currentItem()->isSelected() ? lvftp_->currentItem()
                                                                                                  : selected.front();
        const CFtpFiles& files = worker_->session().Files();
        const int index = lvftp_->indexOfTopLevelItem(row);
        if (index < 0 || index >= files.Count() || !files.Item(index + 1).IsUsableName()) return;
        // The entry's own bytes, which the box shows as text: what the user leaves as it was keeps
        // its bytes, so a name that is not UTF-8 is never renamed to its replacement marks.
        const std::string old_name = files.Item(index + 1).FILENAME();
        const std::string shown = name_as_text(old_name);
        const std::optional<std::string> answer = services_.asker.input_box(
            "Please enter the new file name", std::string(site_menu_title) + " - Rename file " + shown, shown);
        // Judged on the text the box holds when left alone, whatever its conversion made of it.
        if (!answer || answer->empty() || *answer == as_qt_returns(shown)) return;
        const std::optional<std::string> new_name = name_from_edited_text(old_name, *answer);
        if (!new_name) {
            services_.asker.message_box("The name holds characters this window cannot show; it is left as it is",
                                        message_buttons::ok, message_icon::warning, site_menu_title);
            return;
        }
        if (!may_rename_onto(old_name, *new_name)) return;
        if (!in_background([&](CFtp& ftp) { return ftp.RenFile(old_name, *new_name); }) && !worker_->was_cancelled())
            throw std::runtime_error(worker_->session().LastError());
        list_remote_folder();
    } catch (const std::exception&) {
        services_.asker.message_box("Error could not rename file !", message_buttons::ok, message_icon::warning,
                                    site_menu_title);
    }
}

bool ftpfrm::may_rename_onto(const std::string& old_name, const std::string& new_name) {
    CFtp& ftp = worker_->session();
    const std::string from = ftp.ResolvePath(old_name);
    const std::string to = ftp.ResolvePath(new_name);
    if (to == from) return false;
    // Most servers rename over an existing name without a word: the user decides first.
    const std::size_t slash = to.rfind('/');
    const std::string folder = slash == 0 ? "/" : to.substr(0, slash);
    const std::string name = to.substr(slash + 1);
    bool listed = false;
    if (folder == ftp.GetCurrDir()) {
        for (const CFtpFile& file : ftp.Files()) listed = listed || file.FILENAME() == name;
    }
    // Not in the listing, which may be older than the server's folder or leave dot-files out:
    // the server is asked.
    ftp_presence presence = listed ? ftp_presence::present : ftp_presence::unknown;
    if (!listed && (!in_background([&](CFtp& session) {
                        presence = session.EntryPresence(to, from);
                        return true;
                    }) ||
                    worker_->was_cancelled()))
        return false;
    if (presence == ftp_presence::absent) return true;
    const std::string shown_target = folder == ftp.GetCurrDir() ? name : to;
    return services_.asker.message_box(rename_replace_question(name_as_text(shown_target)),
                                       message_buttons::yes_no_default_no, message_icon::question,
                                       site_menu_title) == message_answer::yes;
}

void ftpfrm::mnudelete() {
    // Rows address the listing by position, so the entries are read before anything changes.
    std::vector<CFtpFile> chosen;
    std::vector<std::string> names;
    const CFtpFiles& files = worker_->session().Files();
    for (int i = 0; i < lvftp_->topLevelItemCount() && i < files.Count(); ++i) {
        if (!lvftp_->topLevelItem(i)->isSelected()) continue;
        chosen.push_back(files.Item(i + 1));
        names.push_back(chosen.back().FILENAME());
    }
    if (chosen.empty()) return;
    if (services_.asker.message_box(delete_question(names), message_buttons::yes_no_default_no, message_icon::question,
                                    site_menu_title) != message_answer::yes)
        return;
    std::string failures;
    try {
        for (const CFtpFile& entry : chosen) {
            const std::string& name = entry.FILENAME();
            const bool deleted = in_background([&](CFtp& ftp) {
                return entry.IsDirectory() ? ftp.DeleteDir(name) : ftp.DeleteFile(name);
            });
            if (worker_->was_cancelled()) break;
            if (!deleted) add_failed_name(failures, name, worker_->session().LastError());
        }
        list_remote_folder();
    } catch (const std::exception&) {
        failures = " (there is no session)";
    }
    if (!failures.empty()) {
        services_.asker.message_box("Error could not delete these entries:" + failures, message_buttons::ok,
                                    message_icon::warning, site_menu_title);
    }
}

void ftpfrm::btnBrowseDir_Click() {
    // A cancelled folder dialog leaves the box as it was.
    const std::string folder = browse_for_folder(services_.asker);
    if (folder.empty()) return;
    txtFolder_->setText(qt_text(folder));
    list_local_folder_files();
}

void ftpfrm::cmd_disconnect_Click() {
    lvftp_->clear();
    close();
}

void ftpfrm::done(int result) {
    // A running operation is cancelled first, and the window closes once it has stopped.
    if (busy()) {
        worker_->cancel();
        QTimer::singleShot(100, this, [this, result] { done(result); });
        return;
    }
    QDialog::done(result);
    // However the window closes, its session ends with it; the server's goodbye is awaited off
    // the interface thread too.
    if (worker_) {
        try {
            in_background([](CFtp& ftp) {
                ftp.CloseConnection();
                return true;
            });
        } catch (const std::exception&) {
            // The session ends all the same.
        }
    }
    worker_.reset();
}

}  // namespace dravik
