/*
 * Collects links from local pages or from one web page, checks them and shows one list row for
 * each. cmdvalidate_click() ends earlier work, empties run_ and collects: local files directly in
 * the call, a web page through fetch_ and page_fetched(). Both ways meet in check_collected(),
 * which fills run_, builds the rows and starts connections_, whose signals come back to
 * refresh_row() and show_progress(). run_ is the state they share, and a row has the same number
 * in its rows, its links and ListView1_. The exports write the rows of run_ as they stand at that
 * moment.
 */
#include "publish/ui/linkvalidate.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/qt_text.h"
#include "platform/twips.h"
#include "platform/ui/qt_colour.h"
#include "publish/link_jump.h"
#include "publish/ui/link_check_settings_window.h"
#include "shared/replace_question.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// The small row pictures: a blue dot while listed, a green tick after an OK reply, a red cross
// after an error.
QIcon row_picture(row_icon icon) {
    QPixmap picture(16, 16);
    // The ground stays transparent so that the row's background colour shows around the picture.
    picture.fill(Qt::transparent);
    QPainter paint(&picture);
    paint.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
        case row_icon::listed:
            paint.setPen(Qt::NoPen);
            paint.setBrush(QColor(70, 90, 200));
            paint.drawEllipse(QRectF(4, 4, 8, 8));
            break;
        case row_icon::ok:
            paint.setPen(QPen(QColor(20, 140, 40), 2.5));
            paint.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
            break;
        case row_icon::error:
            paint.setPen(QPen(QColor(200, 30, 30), 2.5));
            paint.drawLine(QPointF(4, 4), QPointF(12, 12));
            paint.drawLine(QPointF(12, 4), QPointF(4, 12));
            break;
    }
    return QIcon(picture);
}

QPushButton* button(QWidget* owner, const char* name, const char* caption) {
    auto* made = new QPushButton(QString::fromUtf8(caption), owner);
    made->setObjectName(QString::fromUtf8(name));
    return made;
}

QAction* add_menu_item(QMenu* menu, const char* name, const char* caption) {
    QAction* item = menu->addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromUtf8(name));
    return item;
}

QMenu* add_submenu(QWidget* owner, const char* name, const char* caption) {
    // The menu belongs to the window, because QMenu::addMenu() and QMenuBar::addMenu() take no
    // ownership of a menu passed to them. Its action gets the same name, so the entry can be found
    // either as a menu or as an action.
    auto* made = new QMenu(QString::fromUtf8(caption), owner);
    made->setObjectName(QString::fromUtf8(name));
    made->menuAction()->setObjectName(QString::fromUtf8(name));
    return made;
}

}  // namespace

linkvalidate::linkvalidate(link_validator_services services, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(std::move(services)),
      CommonDialog1_(services_.prompts) {
    setObjectName(QStringLiteral("linkvalidate"));
    setWindowTitle(QStringLiteral("Validate Project Links"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The retries go in as a callback that reads the settings at each call, so a number changed in
    // the settings window is seen without making new connections. run_ is shared with the
    // connections and not copied.
    connections_ = new link_connections(run_, [this] { return services_.settings.retries; }, services_.limits, this);
    connect(connections_, &link_connections::row_changed, this, &linkvalidate::refresh_row);
    connect(connections_, &link_connections::progress_changed, this, &linkvalidate::show_progress);
    build_menus();
    build_controls();
    customize_form(*this, services_.look);
    // The menu bar's height is added on top, so the controls below it keep the full 7800 twips.
    setFixedSize(twips_to_pixels(11880), twips_to_pixels(7800) + menu_bar_->sizeHint().height());
    // Centres on the parent's screen, or on the primary one when there is no parent or it has no
    // screen. With no screen at all the window is not moved.
    if (const QScreen* on = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen())
        move(on->availableGeometry().center() - rect().center());
    set_web_option(false);
    // The three pictures are drawn once here and shared by the rows. Icon numbers start at 1 and
    // slots at 0, so number 1 is kept in slot 0; refresh_row() subtracts in the same way.
    for (row_icon icon : {row_icon::listed, row_icon::ok, row_icon::error})
        row_pictures_[static_cast<std::size_t>(icon) - 1] = row_picture(icon);
    colours_ = read_link_row_colours(services_.program_folder + "linksverify.conf");
    // The program can quit while the window still exists, so the transfers are stopped at that
    // point too and do not wait for the destructor.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { stop_transfer(); });
}

// Ending the window ends every connection and the page's fetch with it, before anything of the
// window goes.
linkvalidate::~linkvalidate() { stop_transfer(); }

void linkvalidate::build_menus() {
    menu_bar_ = new QMenuBar(this);
    menu_bar_->setObjectName(QStringLiteral("menubar"));
    // A plain action on the bar and not a menu, so one click opens the settings window.
    QAction* settings = menu_bar_->addAction(QStringLiteral("Settings"));
    settings->setObjectName(QStringLiteral("mnusettings"));
    connect(settings, &QAction::triggered, this, &linkvalidate::mnusettings_click);
    // The Scanning items, the HTML and text exports and the database submenu's items do nothing.
    QMenu* scanning = add_submenu(this, "mnuscanning", "Scanning");
    add_menu_item(scanning, "mnuscstart", "Start");
    add_menu_item(scanning, "mnuscpause", "Pause");
    add_menu_item(scanning, "mnuscstop", "Stop");
    menu_bar_->addMenu(scanning);
    QMenu* exports = add_submenu(this, "mnuexport", "Export Data");
    add_menu_item(exports, "mnuhtml", "HTML file");
    QMenu* workbook = add_submenu(exports, "mnuexcel", "Spreadsheet (.xlsx)");
    // `which` is captured by value in the inner lambda, since it is a parameter that is gone long
    // before the item is clicked.
    const auto workbook_item = [this, workbook](const char* name, const char* caption, report_rows which) {
        connect(add_menu_item(workbook, name, caption), &QAction::triggered, this,
                [this, which] { export_workbook(which); });
    };
    workbook_item("mnueall", "All Links", report_rows::all);
    workbook_item("mnueok", "All OK", report_rows::ok);
    workbook_item("mnueerr", "All Erroneous", report_rows::erroneous);
    exports->addMenu(workbook);
    QMenu* database = add_submenu(exports, "mnuaccess", "SQLite Database");
    // Opening the submenu exports every row; the menus close first, so no dialog opens inside them.
    connect(database, &QMenu::aboutToShow, this, [this, exports] {
        QTimer::singleShot(0, this, [this, exports] {
            exports->hide();
            export_database();
        });
    });
    add_menu_item(database, "mnuaccall", "All Links");
    add_menu_item(database, "mnuaccok", "All OK");
    add_menu_item(database, "mnuaccerr", "All Erroneous");
    exports->addMenu(database);
    add_menu_item(exports, "mnutext", "Text file");
    menu_bar_->addMenu(exports);
}

void linkvalidate::build_controls() {
    auto* Label1 = plain_text(new QLabel(QStringLiteral("Project's files to be examined"), this));
    List1_ = new QListWidget(this);
    List1_->setObjectName(QStringLiteral("List1"));
    List1_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QPushButton* cmdadd = button(this, "cmdadd", "Add Files");
    QPushButton* cmdremove = button(this, "cmdremove", "Remove File");
    cmdvalidate_ = button(this, "cmdvalidate", "Validate");
    cmdcancel_ = button(this, "cmdcancel", "Cancel");
    cmdcancel_->setEnabled(false);
    connect(cmdadd, &QPushButton::clicked, this, &linkvalidate::cmdadd_click);
    connect(cmdremove, &QPushButton::clicked, this, &linkvalidate::cmdremove_click);
    connect(cmdvalidate_, &QPushButton::clicked, this, &linkvalidate::cmdvalidate_click);
    connect(cmdcancel_, &QPushButton::clicked, this, &linkvalidate::cmdcancel_click);

    auto* Label3 = new QGroupBox(QStringLiteral("Validate Files "), this);
    Option1_ = new QRadioButton(QStringLiteral("Stored on local computer"), Label3);
    Option1_->setObjectName(QStringLiteral("Option1"));
    Option1_->setChecked(true);
    Option2_ = new QRadioButton(QStringLiteral("Stored on Web Server"), Label3);
    Option2_->setObjectName(QStringLiteral("Option2"));
    lbladdress_ = plain_text(new QLabel(QStringLiteral("Address:"), Label3));
    txtaddress_ = new QLineEdit(Label3);
    txtaddress_->setObjectName(QStringLiteral("txtaddress"));
    // clicked comes from the user's own click and not from setChecked(), so checking Option1_
    // above does not run this. The constructor therefore calls set_web_option(false) itself to
    // hide the address at the start.
    connect(Option1_, &QRadioButton::clicked, this, [this] { set_web_option(false); });
    connect(Option2_, &QRadioButton::clicked, this, [this] { set_web_option(true); });
    auto* options = new QGridLayout(Label3);
    options->addWidget(Option1_, 0, 0, 1, 2);
    options->addWidget(Option2_, 1, 0, 1, 2);
    options->addWidget(lbladdress_, 2, 0);
    options->addWidget(txtaddress_, 2, 1);
    options->setRowStretch(3, 1);
    // Room for an address, and no shift of the list beside it when the address shows.
    Label3->setFixedWidth(280);

    auto* Label4 = plain_text(new QLabel(
        QStringLiteral("Project Base URL (this will be used for short links without protocol declaration)"), this));
    Text1_ = new QLineEdit(this);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setAccessibleName(QStringLiteral("Project Base URL"));
    Label4->setBuddy(Text1_);
    Label2_ = plain_text(new QLabel(this));
    Label2_->setObjectName(QStringLiteral("Label2"));

    ListView1_ = new QTreeWidget(this);
    ListView1_->setObjectName(QStringLiteral("ListView1"));
    ListView1_->setRootIsDecorated(false);
    // Lets Qt take one row's height for the whole list instead of measuring each row, which counts
    // with many links. It holds only while the rows are equally high.
    ListView1_->setUniformRowHeights(true);
    QStringList headers{QStringLiteral("URL")};
    for (const char* caption : result_sub_item_captions) headers << QString::fromUtf8(caption);
    ListView1_->setHeaderLabels(headers);
    // The seven columns fit the list's width, so no column starts out of sight.
    const int widths[] = {235, 135, 55, 65, 95, 95, 55};
    // The loop runs over the headers and not over the widths, so a caption added to
    // result_sub_item_captions needs a width of its own above.
    for (int column = 0; column < headers.size(); ++column) ListView1_->setColumnWidth(column, widths[column]);
    // The list is not sorted, so an item's place in it is also its row number in run_. Turning
    // sorting on would break this and refresh_row().
    connect(ListView1_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { jump_to_row(ListView1_->indexOfTopLevelItem(item)); });

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdadd);
    buttons->addWidget(cmdremove);
    buttons->addStretch(1);
    buttons->addWidget(cmdvalidate_);
    buttons->addWidget(cmdcancel_);
    auto* files = new QGridLayout;
    files->addWidget(Label1, 0, 0);
    files->addWidget(List1_, 1, 0);
    files->addLayout(buttons, 1, 1);
    files->addWidget(Label3, 1, 2);
    files->setColumnStretch(0, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu_bar_);
    layout->addLayout(files);
    layout->addWidget(Label4);
    layout->addWidget(Text1_);
    layout->addWidget(Label2_);
    layout->addWidget(ListView1_, 1);
}

// Changes only what is visible: a typed address is kept when the user switches away and back.
// Which source gets checked is decided by Option2_ in cmdvalidate_click().
void linkvalidate::set_web_option(bool web) {
    txtaddress_->setVisible(web);
    lbladdress_->setVisible(web);
}

void linkvalidate::cmdadd_click() {
    // Set at each use because the exports turn it off on the same dialog. The chosen paths then
    // come back in one text, which chosen_file_paths() splits. A path already in the list is added
    // again.
    CommonDialog1_.multiple = true;
    if (!CommonDialog1_.show_open()) return;
    for (const std::string& path : chosen_file_paths(CommonDialog1_.file_name)) List1_->addItem(qt_text(path));
}

void linkvalidate::cmdremove_click() {
    // Deleting an item also takes it out of the list. selectedItems() returns a list of its own,
    // so the loop is not disturbed by that. The file on disk is not touched.
    for (QListWidgetItem* chosen : List1_->selectedItems()) delete chosen;
}

void linkvalidate::mnusettings_click() {
    link_check_settings_window settings(this, services_.settings, services_.prompts, services_.look);
    // exec() returns once the window is closed. A new thread count is first used at the next
    // Validate, where run_.begin() receives it.
    settings.exec();
}

void linkvalidate::fetch_page() {
    const std::string address = web_page_address(txtaddress_->text().toStdString());
    Label2_->setText(qt_text("Fetching " + address));
    // Validate stays off for as long as the fetch runs, and Cancel is the way out. page_fetched()
    // turns both round again.
    cmdvalidate_->setEnabled(false);
    cmdcancel_->setEnabled(true);
    // Shared by the work, which fills it, and the completion, which reads it. Each holds a
    // reference, so the result lives until the later of the two has let go.
    auto fetched = std::make_shared<collected_links>();
    // The work gets copies and the program-wide dictionary only: the window may be gone before
    // the fetch has stopped.
    fetch_.start(this, [fetched, address, read = services_.read_page, &dictionary = services_.dictionary,
                        limit = services_.page_time_limit](const std::atomic<bool>& stop) {
        // The work has lists of its own, because attribute_lists_ belongs to the window and is
        // used by the collection of local files.
        tag_attribute_lists lists;
        *fetched = collect_web_page_links(address, read, lists, dictionary, limit, &stop);
    }, [this, fetched](const std::string& failure) {
        // A failure of the work itself replaces whatever was collected with an empty collection
        // that carries the text, so page_fetched() reports it in the same way as a failed fetch.
        if (!failure.empty()) *fetched = {{}, {}, failure, false, {}};
        page_fetched(std::move(*fetched));
    });
}

void linkvalidate::page_fetched(collected_links collected) {
    // The buttons are put back before the outcome is looked at, so the early returns leave them
    // right. When there are links, check_collected() decides about Cancel afresh.
    cmdvalidate_->setEnabled(true);
    cmdcancel_->setEnabled(false);
    Label2_->clear();
    if (collected.fetch_cancelled) {
        Label2_->setText(QStringLiteral("Cancelled"));  // a cancel is no error
        return;
    }
    if (!collected.fetch_error.empty()) {
        services_.prompts.show("The page could not be fetched: " + collected.fetch_error, message_icon::warning);
        return;
    }
    check_collected(std::move(collected));
}

void linkvalidate::cmdvalidate_click() {
    // Connections and fetch are stopped before run_ is cleared, because the connections work on
    // run_ and a late answer would otherwise meet an emptied run. The list is emptied as well,
    // since show_rows() only appends.
    connections_->stop();
    fetch_.stop();
    run_.clear();
    show_progress();
    ListView1_->clear();
    if (Option2_->isChecked() && !txtaddress_->text().isEmpty()) {
        fetch_page();
        // The check goes on in page_fetched() once the page has come.
        return;
    }
    if (Option2_->isChecked()) {
        // With no address typed there is nothing to fetch. An empty collection still goes the
        // usual way, so the list, the progress text and Cancel are set as after any other start.
        check_collected({});
        return;
    }
    std::vector<std::string> files;
    for (int i = 0; i < List1_->count(); ++i) files.push_back(List1_->item(i)->text().toStdString());
    check_collected(collect_file_links(files, services_.read_page, attribute_lists_, services_.dictionary));
}

void linkvalidate::check_collected(collected_links collected) {
    // Unreadable files are told first, but do not hold up the links found in the others.
    if (!collected.unreadable_files.empty()) {
        std::string list;
        for (const std::string& file : collected.unreadable_files) list += "\n" + file;
        services_.prompts.show("These files could not be read and give no links:" + list, message_icon::warning);
    }
    const std::vector<link_start> starts = run_.begin(std::move(collected.links), services_.settings.threads,
                                                      Text1_->text().trimmed().toStdString(), collected.page_address);
    // The rows must exist before the connections start: refresh_row() ignores a row without an
    // item, so a change reported earlier would not be shown.
    show_rows();
    connections_->start(starts);
    show_progress();
    // A run that is already done at this point leaves nothing to cancel, so the button stays off.
    cmdcancel_->setEnabled(!run_.done());
}

void linkvalidate::cmdcancel_click() {
    // Asked before the cancel, which may change the answer. If a page was being fetched, the label
    // is left to page_fetched(), which writes the outcome there. If only checks were running, it
    // is written below, and a finished run keeps its progress text.
    const bool fetching = fetch_.running();
    fetch_.cancel();
    connections_->stop();
    cmdcancel_->setEnabled(false);
    if (!fetching && !run_.done()) Label2_->setText(QStringLiteral("Cancelled"));
}

bool linkvalidate::transfer_running() const { return fetch_.running() || connections_->open_count() > 0; }

void linkvalidate::stop_transfer() {
    fetch_.stop();
    connections_->stop();
}

void linkvalidate::show_progress() {
    Label2_->setText(qt_text(run_.progress()));
    // Only ever turns Cancel off; turning it on is left to fetch_page() and check_collected().
    if (run_.done()) cmdcancel_->setEnabled(false);
}

void linkvalidate::show_rows() {
    // Painting is held back while the items are added in one batch and filled, so a long list is
    // drawn once and not again for each row.
    ListView1_->setUpdatesEnabled(false);
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(run_.rows().size()));
    for (std::size_t i = 0; i < run_.rows().size(); ++i) items.append(new QTreeWidgetItem(ListView1_->columnCount()));
    ListView1_->addTopLevelItems(items);
    for (int row = 0; row < static_cast<int>(run_.rows().size()); ++row) refresh_row(row);
    ListView1_->setUpdatesEnabled(true);
}

void linkvalidate::refresh_row(int row) {
    QTreeWidgetItem* item = ListView1_->topLevelItem(row);
    // A change can name a row that the list or the run does not have, such as after a clear.
    // topLevelItem() gives null for a negative number too, so the index below is within range.
    if (!item || row >= static_cast<int>(run_.rows().size())) return;
    const result_row& shown = run_.rows()[static_cast<std::size_t>(row)];
    item->setText(0, qt_text(shown.link));
    // Column 0 holds the link, so sub-item 0 goes to column 1, sub-item 1 to column 2, and so on.
    for (std::size_t i = 0; i < shown.sub_items.size(); ++i) item->setText(static_cast<int>(i) + 1, qt_text(shown.sub_items[i]));
    // A redirect's target or a long address may not fit its column.
    item->setToolTip(0, plain_tool_tip(item->text(0)));
    item->setToolTip(1, plain_tool_tip(item->text(1)));
    item->setIcon(0, row_pictures_[static_cast<std::size_t>(shown.icon) - 1]);
    const QBrush back(to_qcolor(colours_.of(shown)));
    for (int column = 0; column < item->columnCount(); ++column) item->setBackground(column, back);
}

void linkvalidate::jump_to_row(int row) {
    // indexOfTopLevelItem() gives -1 for an item it does not find. The same number then picks the
    // file and the position, two lists that run parallel to the links.
    if (row < 0 || static_cast<std::size_t>(row) >= run_.links().size()) return;
    const auto n = static_cast<std::size_t>(row);
    switch (jump_to_link(services_.documents, services_.files, run_.links().link_files[n], run_.links().link_positions[n])) {
        case link_jump_result::no_file:
            services_.prompts.show("This link comes from a page on the web server: there is no file to show.",
                                   message_icon::information);
            break;
        case link_jump_result::switched:
        case link_jump_result::opened:
            // The function may be left empty by the caller, and calling an empty std::function
            // throws.
            if (services_.show_editor) services_.show_editor();
            break;
        case link_jump_result::failed: break;
    }
}

}  // namespace dravik

namespace dravik {

std::string linkvalidate::choose_export_target() {
    // A cancelled dialog and a refused replacement both come back as an empty text, on which the
    // callers write nothing and say nothing.
    if (!CommonDialog1_.show_save()) return {};
    const std::string chosen = CommonDialog1_.file_name;
    if (!may_replace_chosen_file(services_.prompts, chosen)) return {};
    return chosen;
}

void linkvalidate::report_export(const std::string& path, const file_write_result& written) {
    // Success is silent; only a failed write is told, with its path and reason.
    if (!written.ok)
        services_.prompts.show("The report could not be written to " + path + ": " + written.error, message_icon::warning);
}

void linkvalidate::export_workbook(report_rows which) {
    // Add Files leaves the shared dialog set for several files, while an export needs exactly one
    // path.
    CommonDialog1_.multiple = false;
    const std::string path = choose_export_target();
    if (!path.empty()) report_export(path, write_link_workbook(path, run_.rows(), which));
}

void linkvalidate::export_database() {
    CommonDialog1_.multiple = false;
    // The dialog may still hold a path from Add Files or a workbook export, which does not belong
    // to a database.
    CommonDialog1_.file_name.clear();
    CommonDialog1_.filter = "SQLite Database Files (*.sqlite;*.db)|*.sqlite;*.db";
    const std::string path = choose_export_target();
    // Takes no choice of rows, unlike the workbook: good and bad links go in together.
    if (!path.empty()) report_export(path, write_link_database(path, run_.rows()));
}

}  // namespace dravik
