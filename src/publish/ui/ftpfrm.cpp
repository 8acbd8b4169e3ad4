#include "publish/ui/ftpfrm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <map>

#include "platform/twips.h"
#include "publish/ftp_client_logic.h"
#include "publish/ui/hourglass.h"
#include "shared/file_pickers.h"

namespace dravik {

namespace {

constexpr const char* site_menu_title = "Nimbrel Software Velmora";

QString text_of(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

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

QString short_date(const QDateTime& when) { return QLocale().toString(when, QLocale::ShortFormat); }

std::string row_text(const QTreeWidgetItem* row) { return row->text(0).toStdString(); }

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
}

ftpfrm::~ftpfrm() = default;

void ftpfrm::build_controls() {
    setFixedSize(twips_to_pixels(11850), twips_to_pixels(8415));
    auto* transfer_label = placed(new QLabel(QStringLiteral("Transfer Type:"), this), "Label6", 3720, 120);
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
    placed(new QLabel(QStringLiteral("Folder :"), frame1), "Label1", 120, 360);
    txtFolder_ = placed(new QLineEdit(frame1), "txtFolder", 120, 600, 3855, 285);
    auto* browse = placed(new QPushButton(QStringLiteral("Browse Folders"), frame1), "btnBrowseDir", 2280, 960, 1695, 375);
    connect(browse, &QPushButton::clicked, this, [this] { btnBrowseDir_Click(); });
    lvlocal_ = placed(file_list(frame1), "lvlocal", 240, 1560, 3495, 5775);
    // The pointer over a local row shows the row's whole name, which the column may cut.
    lvlocal_->setMouseTracking(true);
    connect(lvlocal_, &QTreeWidget::itemEntered, this, [this](QTreeWidgetItem* row) { lvlocal_->setToolTip(row->text(0)); });

    const auto picture_button = [this](const char* name, int top, QStyle::StandardPixmap picture, const char* tip) {
        auto* button = placed(new QToolButton(this), name, 4920, top, 1215, 735);
        button->setIcon(style()->standardIcon(picture));
        button->setIconSize(QSize(32, 32));
        button->setToolTip(QString::fromUtf8(tip));
        return button;
    };
    connect(picture_button("cmdupload", 3000, QStyle::SP_ArrowRight, "Upload"), &QToolButton::clicked, this,
            [this] { cmdupload_Click(); });
    connect(picture_button("cmddownload", 3840, QStyle::SP_ArrowLeft, "Download"), &QToolButton::clicked, this,
            [this] { cmddownload_Click(); });
    auto* disconnect = placed(new QPushButton(QStringLiteral("&Disconnect"), this), "cmd_disconnect", 4800, 5040, 1575, 375);
    connect(disconnect, &QPushButton::clicked, this, [this] { cmd_disconnect_Click(); });
    placed(new QLabel(QStringLiteral("Status:"), this), "Label8", 4320, 7080);
    lblstatus_ = placed(new QLabel(QStringLiteral("Offline"), this), "lblstatus", 4320, 7440, 2250, 675);
    lblstatus_->setWordWrap(true);
    lblstatus_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* frame2 = placed(new QGroupBox(QStringLiteral("FTP Site:"), this), "Frame2", 6720, 600, 4935, 7575);
    lvftp_ = placed(file_list(frame2), "lvftp", 120, 240, 4695, 7095);
    connect(lvftp_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* row) { lvftp_DblClick(row); });
}

bool ftpfrm::load() {
    customize_form(*this, services_.look());
    ftp_ = std::make_unique<CFtp>(services_.limits);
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
    try {
        cmdconnect_Click();
        return true;
    } catch (const std::exception&) {
        services_.asker.message_box("Error ! Could not connect ", message_buttons::ok, message_icon::warning);
        done(QDialog::Rejected);
        return false;
    }
}

void ftpfrm::cmdconnect_Click() {
    hourglass busy;
    ftp_->RemoteHost(fields_.HOSTNAME);
    if (!fields_.Port.empty()) {
        const std::optional<int> port = ftp_port_from_text(fields_.Port);
        if (!port) throw std::invalid_argument("The port is not a number from 1 to 65535.");
        ftp_->Port(*port);
    }
    ftp_->UserName(fields_.UserName);
    ftp_->Password(fields_.Password);
    ftp_->ProxyName(fields_.PROXY);
    // The boxes are read only here: later changes of them leave the session as it is.
    ftp_->TransferType(chkascii_->isChecked() ? ftp_transfer_ascii : ftp_transfer_binary);
    set_status("Connecting...");
    ftp_->Connect("", "", "", "");
    set_status("Connected");
    if (!fields_.REMOTEDIRECTORY.empty()) ftp_->ChangeDir(fields_.REMOTEDIRECTORY);
    ftp_->ListDir("");
    display_dir_files();
    setWindowTitle(text_of("FTP Client - Session : " + fields_.SESSION));
}

void ftpfrm::display_dir_files() {
    lvftp_->clear();
    const QIcon folder = style()->standardIcon(QStyle::SP_DirIcon);
    for (const CFtpFile& file : ftp_->Files()) {
        auto* row = new QTreeWidgetItem(lvftp_, {text_of(file.FILENAME()), QString::number(file.FileSize()),
                                                 short_date(file.FileDate()), QString::number(file.Attributes())});
        if (file.IsDirectory()) row->setIcon(0, folder);
        row->setToolTip(0, row->text(0));  // a long name is cut in its column
    }
    fit_columns(*lvftp_);
}

void ftpfrm::list_local_folder_files() {
    const std::string folder = txtFolder_->text().toStdString();
    if (is_blank_folder(folder)) return;
    lvlocal_->clear();
    const local_folder_listing listing = dravik::list_local_folder_files(folder);
    for (const local_file_row& file : listing.files) {
        new QTreeWidgetItem(lvlocal_, {text_of(file.name), QString::number(file.size), short_date(file.modified),
                                       QString::number(file.attributes)});
    }
    fit_columns(*lvlocal_);
    if (!listing.ok) services_.asker.message_box(listing.error, message_buttons::ok, message_icon::none);
}

void ftpfrm::set_status(const std::string& text) {
    lblstatus_->setText(text_of(text));
    // No events run during a transfer; the status must still show what is under way.
    lblstatus_->repaint();
}

bool ftpfrm::has_local_folder() {
    if (!is_blank_folder(txtFolder_->text().toStdString())) return true;
    services_.asker.message_box("Choose the local folder first: the Folder box is empty.", message_buttons::ok,
                                message_icon::warning);
    return false;
}

void ftpfrm::cmdupload_Click() {
    transfer_selected(*lvlocal_, {"Uploading ", "uploading"}, [this](const std::string& name, const std::string& path) {
        return ftp_->PutFile(path, name);
    }, [this] {
        ftp_->ListDir("");
        display_dir_files();
    });
}

void ftpfrm::cmddownload_Click() {
    transfer_selected(*lvftp_, {"Downloading ", "downloading"}, [this](const std::string& name, const std::string& path) {
        return ftp_->GetFile(name, path, false);
    }, [this] { list_local_folder_files(); });
}

void ftpfrm::transfer_selected(QTreeWidget& from, const transfer_words& words,
                               const std::function<bool(const std::string& name, const std::string& path)>& move,
                               const std::function<void()>& refresh) {
    if (!has_local_folder()) return;
    hourglass busy;
    std::string failures;
    try {
        const std::string folder = txtFolder_->text().toStdString();
        for (int i = 0; i < from.topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = from.topLevelItem(i);
            if (!row->isSelected()) continue;
            set_status(words.status + row_text(row));
            if (!move(row_text(row), local_transfer_path(folder, row_text(row)))) add_failed_name(failures, row_text(row));
        }
        refresh();
        if (!failures.empty()) {
            services_.asker.message_box("Error while " + words.verb + " these files:" + failures, message_buttons::ok,
                                        message_icon::warning);
        } else {
            set_status("");
        }
    } catch (const std::exception&) {
        services_.asker.message_box("Error while " + words.verb + " files.", message_buttons::ok, message_icon::warning);
        set_status("Error");
    }
}

void ftpfrm::lvftp_DblClick(QTreeWidgetItem* row) {
    hourglass busy;
    try {
        const int index = lvftp_->indexOfTopLevelItem(row);
        if (index < 0 || index >= ftp_->Files().Count()) return;
        const CFtpFile& entry = ftp_->Files().Item(index + 1);
        if (!entry.IsDirectory()) return;
        ftp_->ChangeDir(entry.FILENAME() + "/");
        ftp_->ListDir("");
        display_dir_files();
    } catch (const std::exception&) {
        // A folder that cannot be entered leaves the list as it was; the pointer comes back.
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
        ftp_->MakeDir(*name);
        ftp_->ListDir("");
        display_dir_files();
    } catch (const std::exception&) {
        services_.asker.message_box("Error could not create directory !", message_buttons::ok, message_icon::warning,
                                    site_menu_title);
    }
}

void ftpfrm::mnurename() {
    try {
        const QList<QTreeWidgetItem*> selected = lvftp_->selectedItems();
        if (selected.isEmpty()) throw std::runtime_error("no row is selected");
        const QTreeWidgetItem* row = lvftp_->currentItem() && lvftp_->currentItem()->isSelected() ? lvftp_->currentItem()
                                                                                                  : selected.front();
        const std::string old_name = row_text(row);
        const std::optional<std::string> new_name = services_.asker.input_box(
            "Please enter the new file name", std::string(site_menu_title) + " - Rename file " + old_name, "");
        if (!new_name || new_name->empty()) return;
        ftp_->RenFile(old_name, *new_name);
        ftp_->ListDir("");
        display_dir_files();
    } catch (const std::exception&) {
        services_.asker.message_box("Error could not rename file !", message_buttons::ok, message_icon::warning,
                                    site_menu_title);
    }
}

void ftpfrm::mnudelete() {
    try {
        // Rows address the listing by position, so the rows are read before anything changes.
        for (int i = 0; i < lvftp_->topLevelItemCount() && i < ftp_->Files().Count(); ++i) {
            if (!lvftp_->topLevelItem(i)->isSelected()) continue;
            const CFtpFile& entry = ftp_->Files().Item(i + 1);
            if (entry.IsDirectory()) {
                ftp_->DeleteDir(entry.FILENAME());
            } else {
                ftp_->DeleteFile(entry.FILENAME());
            }
        }
        ftp_->ListDir("");
        display_dir_files();
    } catch (const std::exception&) {
        services_.asker.message_box("Error could not delete file(s) !", message_buttons::ok, message_icon::warning,
                                    site_menu_title);
    }
}

void ftpfrm::btnBrowseDir_Click() {
    // A cancelled folder dialog leaves the box as it was.
    const std::string folder = browse_for_folder(services_.asker);
    if (!folder.empty()) txtFolder_->setText(text_of(folder));
}

void ftpfrm::cmd_disconnect_Click() {
    try {
        if (ftp_) ftp_->CloseConnection();
        lvftp_->clear();
        close();
    } catch (const std::exception&) {
        services_.asker.message_box("Error ! Could not close connection .", message_buttons::ok, message_icon::warning);
    }
}

void ftpfrm::done(int result) {
    // However the window closes, its session ends with it.
    if (ftp_) ftp_->CloseConnection();
    ftp_.reset();
    QDialog::done(result);
}

}  // namespace dravik
