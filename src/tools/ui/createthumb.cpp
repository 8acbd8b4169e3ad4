/*
 * Runs a two-step dialog that gathers picture paths, takes the output settings and starts the
 * gallery run. The folder tree sets folder_, the file list shows bare names in that folder, and
 * adding one stores its full path in the list of selected images. The main button first turns to
 * the second frame; pressed there, it reads the fields, has them validated and starts the run on
 * another thread. That thread and the window share the atomics stop_ and done_, which a timer
 * polls to move the progress bar. When the run ends, run_finished unlocks the controls, tells the
 * outcome and closes the window unless the run failed, was stopped or was refused.
 */
#include "tools/ui/createthumb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <unistd.h>

#include <climits>
#include <memory>

#include "platform/folder_entries.h"
#include "platform/mounted_folders.h"
#include "platform/qt_text.h"
#include "platform/shown_file_name.h"
#include "platform/ui/aside_picture_reader.h"
#include "platform/ui/plain_text.h"
#include "shared/file_pickers.h"
#include "shared/ui/colour_swatch.h"
#include "shared/ui/dialog_controls.h"
#include "shared/ui/text_stepper.h"
#include "shared/ui/work_progress.h"
#include "tools/ui/named_control.h"
#include "tools/ui/picture_file_loader.h"

namespace dravik {

namespace {

// Each item of the folder tree and of the file lists keeps the bytes of its path or name: a name
// that is not UTF-8 shows with a replacement mark and is still reached.
constexpr int bytes_role = Qt::UserRole;
// Set on a tree item once its sub-folders have been read; it has its own role so that it does not
// overwrite the path kept under bytes_role.
constexpr int filled_role = Qt::UserRole + 1;

// Reads back the stored path, not the label: the shown text may hold replacement marks and could
// not be used to open anything. An item without stored bytes gives an empty string.
std::string bytes_of(const QTreeWidgetItem& item) { return item.data(0, bytes_role).toByteArray().toStdString(); }
std::string bytes_of(const QListWidgetItem& item) { return item.data(bytes_role).toByteArray().toStdString(); }

// The item comes back without a parent, so the caller has to hand it to the tree or to another
// item, which then owns it. It keeps the full path while showing only the last name.
QTreeWidgetItem* folder_item(const std::string& path, const std::string& name) {
    auto* item = new QTreeWidgetItem;
    item->setText(0, shown_file_name(name));
    item->setData(0, bytes_role, QByteArray::fromStdString(path));
    // Its sub-folders are read once it is opened.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

// Reads the sub-folders of one item on first need, called both when the user opens it and when
// set_folder walks through it. The mark is set before the listing, so each item is read once; a
// folder created later does not appear under an item already filled.
void fill_folder_item(QTreeWidgetItem& item) {
    if (item.data(0, filled_role).toBool()) return;
    item.setData(0, filled_role, true);
    const std::string path = bytes_of(item);
    for (const folder_entry& entry : list_folder(path))
        if (entry.folder) item.addChild(folder_item(path_in_folder(path, entry.name), entry.name));
    // The arrow was shown on trust until now. With the listing done, it stays only where children
    // were found, so an empty folder loses it.
    item.setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

// Giving the list to the constructor appends the item and makes the list its owner; the caller
// must not delete it while it is in there. The bytes are a bare name in the file list and a full
// path in the list of selected images.
QListWidgetItem* named_item(const std::string& bytes, QListWidget* list) {
    auto* item = new QListWidgetItem(shown_file_name(bytes), list);
    item->setData(bytes_role, QByteArray::fromStdString(bytes));
    return item;
}

// getcwd fails when the working folder was removed or its path does not fit the buffer; the
// browser then starts at the root.
std::string current_folder() {
    char here[PATH_MAX];
    return ::getcwd(here, sizeof here) ? std::string(here) : std::string("/");
}

}  // namespace

// The order matters: both frames are built before anything touches their fields, the signals are
// connected before the first row is chosen, and the size is fixed before show_phase hides a frame.
createthumb::createthumb(createthumb_services services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(std::move(services)),
      preview_reader_(std::make_unique<aside_picture_reader>(*this)) {
    setObjectName(QString::fromUtf8(thumbnail_wizard));
    setWindowTitle(QStringLiteral("Create Webpage with Thumbnails"));

    List1_ = named(new QListWidget, "List1");
    List1_->setAccessibleName(QStringLiteral("Steps"));
    List1_->addItems({QStringLiteral("1.Select Images"), QStringLiteral("2.Output Details")});
    List1_->setFixedWidth(List1_->sizeHintForColumn(0) + 12);
    cmdcreate_ = push_button(nullptr, "cmdcreate", "&Next");
    cmdcreate_->setDefault(true);
    QPushButton* cmdcancel = push_button(nullptr, "cmdcancel", "Cancel");
    auto* left = new QVBoxLayout;
    left->addWidget(List1_, 1);
    left->addWidget(cmdcreate_);
    left->addWidget(cmdcancel);

    // Both frames go into the same grid cell, one on top of the other; show_phase keeps one of
    // them visible.
    fr_phase1_ = build_phase1();
    fr_phase2_ = build_phase2();
    auto* frames = new QGridLayout;
    frames->addWidget(fr_phase1_, 0, 0);
    frames->addWidget(fr_phase2_, 0, 0);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(frames, 1);

    connect(List1_, &QListWidget::currentRowChanged, this, &createthumb::show_phase);
    connect(cmdcreate_, &QPushButton::clicked, this, &createthumb::cmdcreate_Click);
    connect(cmdcancel, &QPushButton::clicked, this, &createthumb::reject);
    // Enter keeps what is there: a question of the run is about replacing the user's files.
    run_ = new work_progress(*this, QStringLiteral("Writing the thumbnails…"), [this](const std::string& question) {
        return services_.asker.message_box(question, message_buttons::yes_no_default_no, message_icon::question) ==
               message_answer::yes;
    });
    // The run stores its count in done_ from its own thread, where no widget may be touched. This
    // timer copies it to the bar on the window's thread, ten times a second while a run goes on.
    progress_timer_ = new QTimer(this);
    progress_timer_->setInterval(100);
    connect(progress_timer_, &QTimer::timeout, this, [this] { ProgressBar1_->setValue(done_); });

    customize_form(*this, services_.look);
    ProgressBar1_->hide();
    // Called by hand for the starting state, since the percent option was ticked before its signal
    // was connected. It needs the fields of the second frame, so it cannot move above
    // build_phase2.
    size_mode_changed();
    set_folder(current_folder());
    // Sized while both frames count, so the larger one fits whichever is shown.
    setFixedSize(sizeHint());
    // No row is current until here, so this counts as a change and calls show_phase, which hides
    // the second frame.
    List1_->setCurrentRow(0);
    if (const QScreen* screen = parent ? parent->screen() : this->screen()) {
        const QRect area = screen->availableGeometry();
        // Centred across the usable area and placed at its top edge: with an area from 0 to 1920
        // and a window 800 wide, x is 0 + (1920 - 800) / 2 = 560.
        move(area.left() + (area.width() - width()) / 2, area.top());
    }
}

// Out of line, where the reader's type is whole; its end stops a reading in flight.
createthumb::~createthumb() = default;

QGroupBox* createthumb::build_phase1() {
    auto* frame = named(new QGroupBox(QStringLiteral("Phase 1 : Select Images")), "fr_phase1");
    Drive1_ = named(new QComboBox, "Drive1");
    const std::vector<std::string> mounts = mounted_folders();
    for (const std::string& mount : mounts) Drive1_->addItem(shown_file_name(mount), QByteArray::fromStdString(mount));
    // Starts on the mount that holds the working folder. If it is not among the entries, findData
    // gives -1 and the box shows no choice.
    Drive1_->setCurrentIndex(Drive1_->findData(QByteArray::fromStdString(mount_holding(current_folder(), mounts))));

    Dir1_ = named(new QTreeWidget, "Dir1");
    Dir1_->setAccessibleName(QStringLiteral("Folders"));
    Dir1_->setHeaderHidden(true);
    Dir1_->setColumnCount(1);
    Dir1_->addTopLevelItem(folder_item("/", "/"));
    File1_ = named(new QListWidget, "File1");
    File1_->setAccessibleName(QStringLiteral("Pictures in the folder"));
    lstimages_ = named(new QListWidget, "lstimages");
    Image1_ = named(plain_text(new QLabel), "Image1");
    Image1_->setFrameShape(QFrame::Box);
    Image1_->setScaledContents(true);
    Image1_->setFixedSize(160, 120);
    Image1_->setAlignment(Qt::AlignCenter);
    Image1_->setWordWrap(true);
    chkpreview_ = named(new QCheckBox(QStringLiteral("Show Preview")), "chkpreview");
    chkpreview_->setChecked(true);

    QPushButton* cmdadd = push_button(nullptr, "cmdadd", "Add >>");
    QPushButton* cmdadddir = push_button(nullptr, "cmdadddir", "Add Entire Directory>>");
    QPushButton* cmdremove = push_button(nullptr, "cmdremove", "<< Remove");
    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* each : {cmdadd, cmdadddir, cmdremove}) buttons->addWidget(each);
    buttons->addStretch(1);

    auto* grid = new QGridLayout(frame);
    grid->addWidget(Drive1_, 0, 0);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Selected Images:"))), 0, 2);
    grid->addWidget(Dir1_, 1, 0);
    grid->addLayout(buttons, 1, 1, 2, 1);
    grid->addWidget(lstimages_, 1, 2);
    grid->addWidget(File1_, 2, 0, 2, 1);
    grid->addWidget(Image1_, 2, 2, Qt::AlignHCenter);
    grid->addWidget(chkpreview_, 3, 2);
    grid->setColumnMinimumWidth(0, 240);
    grid->setColumnMinimumWidth(2, 240);

    // The activated signal comes from the user's choice only, so the setCurrentIndex calls in the
    // code do not run Drive1_Change and cannot loop back through it.
    connect(Drive1_, &QComboBox::activated, this, &createthumb::Drive1_Change);
    connect(Dir1_, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* item) { fill_folder_item(*item); });
    connect(Dir1_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // The tree reports a null item when it no longer has a current one; the folder and the
        // file list then stay as they are.
        if (!item) return;
        folder_ = bytes_of(*item);
        fill_file_list();
    });
    connect(File1_, &QListWidget::currentRowChanged, this, &createthumb::preview_selected_file);
    // Clicking the row that is already current changes no row, so clicks are listened to as well.
    // That is how a picture can be previewed again after Show Preview has been ticked.
    connect(File1_, &QListWidget::itemClicked, this, &createthumb::preview_selected_file);
    connect(File1_, &QListWidget::itemDoubleClicked, this, &createthumb::cmdadd_Click);
    connect(cmdadd, &QPushButton::clicked, this, &createthumb::cmdadd_Click);
    connect(cmdadddir, &QPushButton::clicked, this, &createthumb::cmdadddir_Click);
    connect(cmdremove, &QPushButton::clicked, this, &createthumb::cmdremove_Click);
    return frame;
}

QGroupBox* createthumb::build_phase2() {
    auto* frame = named(new QGroupBox(QStringLiteral("Phase 2 : Output Details")), "fr_phase2");
    SSTab1_ = named(new QTabWidget, "SSTab1");
    SSTab1_->addTab(build_main_tab(), QStringLiteral("Main"));
    SSTab1_->addTab(build_page_tab(), QStringLiteral("HTML Page"));
    SSTab1_->addTab(build_pages_tab(), QStringLiteral("Multiple Pages"));
    SSTab1_->addTab(build_folders_tab(), QStringLiteral("Directories"));
    ProgressBar1_ = named(new QProgressBar, "ProgressBar1");
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(SSTab1_, 1);
    layout->addWidget(ProgressBar1_);
    return frame;
}

// Row 0 shows the image frame and any other value the settings frame, so exactly one of the two is
// visible after each call.
void createthumb::show_phase(int row) {
    fr_phase1_->setVisible(row == 0);
    fr_phase2_->setVisible(row != 0);
}

// One button serves both steps, and the visible frame decides which applies. isVisibleTo(this)
// asks about the frame's own state within the dialog, so the answer does not depend on whether the
// dialog itself is on screen.
void createthumb::cmdcreate_Click() {
    if (running()) return;
    if (!fr_phase2_->isVisibleTo(this)) {
        List1_->setCurrentRow(1);
        cmdcreate_->setText(QStringLiteral("Finish"));
        return;
    }
    gallery_settings settings = read_settings();
    if (const std::optional<gallery_problem> problem = validate_gallery(settings)) {
        services_.asker.message_box(problem->message, message_buttons::ok, message_icon::none);
        QWidget* field = field_of(problem->field);
        // The field at fault may sit on a tab that is not in front and deep inside group boxes.
        // The tab that contains it is raised first, since focus on a hidden page would show the
        // user nothing.
        for (int tab = 0; tab < SSTab1_->count(); ++tab)
            if (SSTab1_->widget(tab)->isAncestorOf(field)) SSTab1_->setCurrentIndex(tab);
        field->setFocus();
        return;
    }
    // The run goes on its own thread: ten thousand pictures take minutes, and the window (with
    // the progress window over it) answers Cancel throughout.
    const int count = static_cast<int>(std::min<std::size_t>(settings.images.size(), INT_MAX));
    // A range of 0 to 0 would turn the bar into a busy indicator, so the upper end is at least 1.
    // The count was taken before the settings are moved away below.
    ProgressBar1_->setRange(0, std::max(count, 1));
    ProgressBar1_->setValue(0);
    ProgressBar1_->show();
    cmdcreate_->setEnabled(false);
    SSTab1_->setEnabled(false);
    // Both are reset before the start: a cancelled earlier run leaves stop_ true, and the new run
    // is given a pointer to that same flag.
    stop_ = false;
    done_ = 0;
    progress_timer_->start();
    // The report and the settings are shared between the work and the closing callback, because
    // the locals of this method are gone by the time the run ends. The first writes the report and
    // the second reads it.
    auto report = std::make_shared<gallery_run_report>();
    auto ran = std::make_shared<gallery_settings>(std::move(settings));
    const gallery_run_services services{services_.load, run_->question(),
                                        [this](int done, int total) {
                                            done_ = done;
                                            run_->report(done, total);
                                        },
                                        &stop_};
    // Cancelling just raises stop_; the run notices it and ends by itself, after which
    // run_finished is called. The functions hold this and the address of stop_, so the window has
    // to outlive the run.
    run_->start([report, ran, services] { *report = make_gallery(*ran, services); }, [this] { stop_ = true; },
                [this, report, ran](bool cancelled) { run_finished(*report, *ran, cancelled); });
}

// Undoes the locking done by cmdcreate_Click before any message is shown, so that every way out
// leaves a usable window.
void createthumb::run_finished(const gallery_run_report& report, const gallery_settings& settings, bool cancelled) {
    progress_timer_->stop();
    // The last count may have arrived after the timer's last tick, so the bar is brought up to
    // date once more.
    ProgressBar1_->setValue(done_);
    cmdcreate_->setEnabled(true);
    SSTab1_->setEnabled(true);
    txtquality_->setText(qt_text(settings.quality));
    // A failure of the run itself is told instead of the report, which may not have been filled
    // in.
    if (!run_->failure().empty()) {
        services_.asker.message_box(run_->failure(), message_buttons::ok, message_icon::warning);
        return;
    }
    // A cancel the user asked for is told, never as a fault.
    const std::string message = gallery_run_message(report);
    // A stop with nothing left out is the user's own doing and gets the information icon; entries
    // left out make it a warning, even if the run was also stopped.
    const bool only_cancelled = report.stopped && report.left_out.empty();
    if (!message.empty())
        services_.asker.message_box(message, message_buttons::ok,
                                    only_cancelled ? message_icon::information : message_icon::warning);
    // After a cancel, a stop or a refusal the window stays, with the settings ready for another
    // try. Pictures left out are no reason to stay: a run that reached its end closes the window
    // after the warning.
    if (cancelled || report.stopped || !report.refusal.empty()) return;
    accept();
}

// run_ is created in the constructor, before any signal can lead here, so it needs no null check.
bool createthumb::running() const { return run_->running(); }

// During a run the first call only asks for the cancel and keeps the window; once the run has
// ended, a further call closes it.
void createthumb::reject() {
    if (running()) {
        run_->cancel();
        return;
    }
    QDialog::reject();
}

// Walks the path name by name from the root item, reading each level on the way. For "/srv/pics"
// the leading slash gives an empty piece that is skipped, then "srv" is cut from 1 to 4 and "pics"
// from 5 to 9. If a name is not found, the walk stops at the last item reached, while folder_
// still holds the whole path.
void createthumb::set_folder(const std::string& folder) {
    folder_ = folder;
    // The tree opens down to the folder, as far as it lists its way there (a hidden folder is not).
    QTreeWidgetItem* at = Dir1_->topLevelItem(0);
    for (std::size_t start = 0; start < folder.size();) {
        std::size_t end = folder.find('/', start);
        if (end == std::string::npos) end = folder.size();
        if (end > start) {
            fill_folder_item(*at);
            // Built by the same path_in_folder call as the children's stored paths, so the two can
            // be compared byte for byte.
            const std::string path = path_in_folder(bytes_of(*at), folder.substr(start, end - start));
            QTreeWidgetItem* next = nullptr;
            for (int child = 0; child < at->childCount() && !next; ++child)
                if (bytes_of(*at->child(child)) == path) next = at->child(child);
            if (!next) break;
            at->setExpanded(true);
            at = next;
        }
        start = end + 1;
    }
    {
        // Without the blocker the tree would report its new current item and set folder_ to that
        // item's path. Where the walk stopped early, this would replace the requested folder with
        // one of its parents. The file list is therefore filled explicitly below.
        const QSignalBlocker keeps_the_folder(Dir1_);
        Dir1_->setCurrentItem(at);
    }
    Dir1_->scrollToItem(at);
    fill_file_list();
}

// The rows hold bare names that are joined with folder_ when used, so this has to run after each
// change of folder_; otherwise the old names would be looked up in the new folder.
void createthumb::fill_file_list() {
    File1_->clear();
    static const std::vector<std::string> patterns{"*.jpg", "*.gif", "*.bmp", "*.jpeg", "*.tif", "*.pic"};
    for (const folder_entry& entry : list_folder(folder_))
        if (!entry.folder && name_matches(entry.name, patterns, true)) named_item(entry.name, File1_);
}

void createthumb::preview_selected_file() {
    const QListWidgetItem* item = File1_->currentItem();
    if (!chkpreview_->isChecked() || !item) return;
    // What stood there belongs to another file.
    Image1_->setText(QStringLiteral("Reading…"));
    // The picture arrives later through the callback, and until then the label shows the waiting
    // text. Setting a pixmap replaces the text and setting a text replaces the pixmap, so the
    // label never shows both.
    preview_reader_->read(path_in_folder(folder_, bytes_of(*item)), gallery_picture_formats(), [this](const picture_read& read) {
        if (!read.image.isNull()) Image1_->setPixmap(QPixmap::fromImage(read.image));
        else Image1_->setText(QStringLiteral("Not read: ") + qt_text(read.refusal.empty() ? unread_picture : read.refusal));
    });
}

// Stores the full path, so the entry stays valid when another folder is opened. Adding the same
// picture twice gives two entries.
void createthumb::cmdadd_Click() {
    if (const QListWidgetItem* item = File1_->currentItem()) named_item(path_in_folder(folder_, bytes_of(*item)), lstimages_);
}

// Adds the rows of the file list in their order, so just the pictures directly in this folder, not
// those in its sub-folders.
void createthumb::cmdadddir_Click() {
    for (int row = 0; row < File1_->count(); ++row)
        named_item(path_in_folder(folder_, bytes_of(*File1_->item(row))), lstimages_);
}

void createthumb::cmdremove_Click() {
    // takeItem gives up the list's ownership, so the item has to be deleted here. With no current
    // row the value is -1 and nothing happens.
    if (const int row = lstimages_->currentRow(); row >= 0) delete lstimages_->takeItem(row);
}

void createthumb::Drive1_Change() {
    const std::string drive = Drive1_->currentData().toByteArray().toStdString();
    // Listing a folder needs the read right and reaching its entries the search right, so both are
    // asked for before the browser moves there.
    if (::access(drive.c_str(), R_OK | X_OK) == 0) {
        set_folder(drive);
        return;
    }
    services_.asker.message_box("Could not change to drive " + drive, message_buttons::ok, message_icon::none);
    Drive1_->setCurrentIndex(0);
    set_folder("/");
}

// The page folder follows this choice only while it is empty, so a folder the user has already
// given is kept. An empty result changes neither field.
void createthumb::cmdchoose2_Click() {
    const std::string chosen = browse_for_folder(services_.asker);
    if (chosen.empty()) return;
    txtthdir_->setText(qt_text(chosen));
    if (txthtmldir_->text().isEmpty()) txthtmldir_->setText(qt_text(chosen));
}

void createthumb::cmdhtmldir_Click() {
    const std::string chosen = browse_for_folder(services_.asker);
    if (!chosen.empty()) txthtmldir_->setText(qt_text(chosen));
}

void createthumb::choose_colour(QLineEdit& field, QPushButton& button) {
    // The hand-over values are read only after the chooser returned true; before that they may
    // hold an earlier colour. Without a chooser function the button does nothing.
    if (!services_.choose_colour || !services_.choose_colour()) return;
    field.setText(qt_text(services_.hand_over.chosen_color_text));
    paint_colour_swatch(button, services_.hand_over.chosen_color_value);
}

// Percent and custom size exclude each other: the fields of the mode not chosen are disabled but
// keep their text, which read_settings still passes on.
void createthumb::size_mode_changed() {
    const bool percent = optpercent_->isChecked();
    txtsize_->field().setEnabled(percent);
    for (QWidget* custom : std::initializer_list<QWidget*>{txtwidth_, txtheight_, lblwidth_, lblheight_})
        custom->setEnabled(!percent);
}

// Gives the widget that can take the focus, which for a stepper is its inner text field. The
// height case leaves the switch and shares the final return, so the caller gets a widget for every
// value.
QWidget* createthumb::field_of(gallery_field field) const {
    switch (field) {
        case gallery_field::file_name: return txtfilename_;
        case gallery_field::thumbnails_folder: return txtthdir_;
        case gallery_field::page_folder: return txthtmldir_;
        case gallery_field::images_per_row: return &txtimperrow_->field();
        case gallery_field::rows_per_page: return &txtrowspage_->field();
        case gallery_field::size: return &txtsize_->field();
        case gallery_field::width: return txtwidth_;
        case gallery_field::prefix: return txtprefix_;
        case gallery_field::suffix: return txtsuffix_;
        case gallery_field::height: break;
    }
    return txtheight_;
}

// Takes the fields as text without converting numbers, so a wrong entry reaches validate_gallery
// as typed. The images come from the stored bytes of the rows, not from their labels.
gallery_settings createthumb::read_settings() const {
    gallery_settings settings;
    for (int row = 0; row < lstimages_->count(); ++row) settings.images.push_back(bytes_of(*lstimages_->item(row)));
    settings.quality = txtquality_->text().toStdString();
    settings.percent_size = optpercent_->isChecked();
    settings.size = txtsize_->text().toStdString();
    settings.width = txtwidth_->text().toStdString();
    settings.height = txtheight_->text().toStdString();
    settings.thumbnails_folder = txtthdir_->text().toStdString();
    settings.suffix_naming = optsuffix_->isChecked();
    settings.prefix = txtprefix_->text().toStdString();
    settings.suffix = txtsuffix_->text().toStdString();
    settings.pages = genhtml_->isChecked();
    settings.multiple_pages = genmultiple_->isChecked();
    settings.file_name = txtfilename_->text().toStdString();
    settings.page_folder = txthtmldir_->text().toStdString();
    settings.images_per_row = txtimperrow_->text().toStdString();
    settings.rows_per_page = txtrowspage_->text().toStdString();
    settings.title = txttitle_->text().toStdString();
    settings.border = txtborder_->text().toStdString();
    settings.table_colour = txtcolor_->text().toStdString();
    // Two buttons are enough to tell three choices apart: when neither is ticked, the location is
    // the same as the page's.
    const auto location = [](const QRadioButton* web, const QRadioButton* relative) {
        if (web->isChecked()) return gallery_location::web_address;
        return relative->isChecked() ? gallery_location::relative : gallery_location::same_as_page;
    };
    settings.image_location = location(optoriweb_, optorirel_);
    settings.image_web_address = txtoriweb_->text().toStdString();
    settings.image_relative = txtorirel_->text().toStdString();
    settings.thumbnail_location = location(optthumbweb_, optthumbrel_);
    settings.thumbnail_web_address = txtthumbweb_->text().toStdString();
    settings.thumbnail_relative = txtthumbrel_->text().toStdString();
    return settings;
}

void register_thumbnail_wizard(dialog_interface& dialogs, std::function<createthumb_services()> services) {
    // The factory is moved into the registered function and called at each opening, so a dialog
    // never works with services gathered for an earlier one. The owner becomes the dialog's Qt
    // parent.
    dialogs.register_dialog(thumbnail_wizard, [services = std::move(services)](QWidget* owner, const dialog_parameters&) -> QWidget* {
        return new createthumb(services(), owner);
    });
}

}  // namespace dravik
