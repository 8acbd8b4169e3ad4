/*
 * Turns a delimited text file, or a table or query of a database, into an HTML table and inserts
 * it at the editor's selection. The constructor builds three pages and wires them to a preview
 * that shows a sample in the chosen style. Opening a database, reading a table's fields and
 * importing all run through progress_, and their results come back in callbacks that touch the
 * controls. An OK pressed while a database is being read is remembered in ok_after_open_ and run
 * afterwards. The open database lives in services_, so it can outlast the dialog; opened_path_
 * tells which file was last asked for.
 */
#include "tables/ui/tabular_data.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>

#include <utility>

#include "commands/recordable_edit.h"
#include "editor/open_documents.h"
#include "platform/editor.h"
#include "platform/prompts.h"
#include "platform/qt_text.h"
#include "shared/hand_over_values.h"
#include "shared/ui/colour_swatch.h"
#include "shared/ui/dialog_frame_rules.h"
#include "shared/ui/dialog_preview.h"
#include "tables/markup_lines.h"
#include "tables/tabular_database.h"
#include "shared/ui/work_progress.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// Gives the text as UTF-8, which is what toStdString produces on every platform.
std::string text_of(const QLineEdit* box) { return box->text().toStdString(); }
std::string text_of(const QComboBox* box) { return box->currentText().toStdString(); }

// Offers SQLite files beside .mdb files.
constexpr const char* database_files_filter =
    "Database Files (*.mdb;*.sqlite;*.db)|*.mdb;*.sqlite;*.db|All Files (*.*)|*.*";
// Pairs of caption and patterns, parted by bars, with semicolons between the patterns of one pair.
constexpr const char* text_files_filter =
    "Text Files (*.csv;*.txt;*.tsv;*.tab)|*.csv;*.txt;*.tsv;*.tab|All Files (*.*)|*.*";
constexpr const char* no_source_message = "Please tick the source to import from: a text file or a database file.";

// Compares with the captions build_style_page puts in cmdformat_, letter by letter. A caption
// changed there and not here would leave the colour controls hidden for that format.
bool names_a_colour_format(const QString& format) {
    return format == "Colored" || format == "Bold and Colored" || format == "Italic and Colored";
}

// Names and positions a control and returns it with its own type, so it can wrap the new
// expression in an assignment. The rectangle is relative to the control's parent, which means a
// box inside a frame counts from the frame's corner and not from the page's.
template <typename control>
control* place(control* made, const char* name, QRect where) {
    made->setObjectName(name);
    made->setGeometry(where);
    return made;
}

void label(QWidget& parent, const char* text, QRect where) { (plain_text(new QLabel(QString::fromUtf8(text), &parent)))->setGeometry(where); }

QComboBox* list_box(QWidget& parent, const char* name, QRect where, const QStringList& items) {
    auto* box = place(new QComboBox(&parent), name, where);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    // The first item is the default, so the order in which callers list the items matters: a
    // delimiter starts as "Tab", a width unit as "Percent" and a format as "None".
    box->setCurrentIndex(0);
    return box;
}

}  // namespace

// editdialog_ takes the asker from the member and not from the parameter, which has been moved
// from by then. That relies on services_ being declared before editdialog_ in the class.
tabular_data::tabular_data(tabular_data_services services, QWidget* owner)
    : QDialog(owner), services_(std::move(services)), editdialog_(services_.asker) {
    setObjectName("tabular_data");
    setWindowTitle(QStringLiteral("Import Tabular Data"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The size follows from 15 twips to the pixel: 10425 / 15 = 695 and 8175 / 15 = 545. It is
    // fixed because the controls stand at absolute positions.
    setFixedSize(695, 545);  // 10425 x 8175 twips

    SSTab1_ = place(new QTabWidget(this), "SSTab1", {8, 8, 569, 513});
    auto* text = new QWidget;
    auto* database = new QWidget;
    auto* style = new QWidget;
    SSTab1_->addTab(text, QStringLiteral("Text"));
    SSTab1_->addTab(database, QStringLiteral("Database"));
    SSTab1_->addTab(style, QStringLiteral("Table Style"));
    // The three pages must be built before the connections below, which use the control pointers
    // these calls set.
    build_text_page(*text);
    build_database_page(*database);
    build_style_page(*style);

    cmdok_ = place(new QPushButton(QStringLiteral("&OK"), this), "cmdok", {590, 30, 94, 28});
    auto* cmdcancel = place(new QPushButton(QStringLiteral("&Cancel"), this), "cmdcancel", {590, 64, 94, 28});
    // Questions that come up during the work are asked through this function; only Yes counts as
    // consent.
    progress_ = new work_progress(*this, QStringLiteral("Importing the table…"), [this](const std::string& question) {
        return services_.asker.message_box(question, message_buttons::yes_no, message_icon::question) == message_answer::yes;
    });
    connect(cmdok_, &QPushButton::clicked, this, [this] { cmdok_Click(); });
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);

    // The two sources exclude each other; both may be unticked.
    connect(chktxt_, &QCheckBox::toggled, this, [this](bool on) {
        // Reacts to a tick only. The untick it causes in the other box therefore ends there, and
        // unticking by hand leaves both boxes empty.
        if (on) chkdatabase_->setChecked(false);
    });
    connect(chkdatabase_, &QCheckBox::toggled, this, [this](bool on) {
        if (on) chktxt_->setChecked(false);
    });
    connect(cmdbrowse_, &QPushButton::clicked, this, [this] { cmdbrowse_Click(); });
    connect(cmbdeli_, &QComboBox::activated, this, [this] {
        refresh_table_preview();
        // Matches the caption in the list exactly. Picking another delimiter hides the box again
        // but does not clear what was typed in it.
        txtother_->setVisible(cmbdeli_->currentText() == "Other");
    });
    connect(cmdformat_, &QComboBox::activated, this, [this] {
        refresh_table_preview();
        show_colour_controls();
    });
    connect(cmdtstylecol_, &QPushButton::clicked, this, [this] { cmdtstylecol_Click(); });
    // Typing in a list box only refreshes; the extra controls follow a choice from the list.
    for (QComboBox* box : {cmbdeli_, cmdwidth_}) {
        connect(box, &QComboBox::editTextChanged, this, [this] { refresh_table_preview(); });
        // Picking the item already shown changes no text, so the pick is connected as well.
        // cmbdeli_ has its own handler for that above.
        if (box == cmdwidth_) connect(box, &QComboBox::activated, this, [this] { refresh_table_preview(); });
    }
    // textChanged is also sent for a text set by the program, so a browsed file name or a chosen
    // colour refreshes the preview as typing does.
    for (QLineEdit* box : {txtother_, txtfile_, txtborder_, txtpadding_, txtspacing_, txtcolor_, txtwidth_})
        connect(box, &QLineEdit::textChanged, this, [this] { refresh_table_preview(); });
    for (QRadioButton* option : {Option1_, Option2_})
        connect(option, &QRadioButton::clicked, this, [this] { refresh_table_preview(); });

    // At the top edge of the screen, centred across it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Uses the area left free by task bars and panels. On an area 1920 wide starting at 0, the
        // left edge is (1920 - 695) / 2 = 612. Without a primary screen the dialog stays where the
        // platform puts it.
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y());
    }
    txtcolor_->hide();
    txtother_->hide();
    refresh_table_preview();
    customize_form(*this, services_.look);
    show_colour_controls();
}

void tabular_data::build_text_page(QWidget& page) {
    chktxt_ = place(new QCheckBox(QStringLiteral("Import from Text File"), &page), "chktxt", {16, 16, 300, 22});
    auto* frame = place(new QGroupBox(QStringLiteral("Source "), &page), "Frame1", {16, 50, 530, 104});
    label(*frame, "Source Data File:", {12, 28, 120, 20});
    txtfile_ = place(new QLineEdit(frame), "txtfile", {136, 26, 280, 24});
    cmdbrowse_ = place(new QPushButton(QStringLiteral("Browse"), frame), "cmdbrowse", {424, 25, 92, 26});
    label(*frame, "Delimiter:", {12, 64, 120, 20});
    cmbdeli_ = list_box(*frame, "cmbdeli", {136, 62, 150, 24},
                        {QStringLiteral("Tab"), QStringLiteral("Comma ,"), QStringLiteral("Semicolon ;"),
                         QStringLiteral("Colon :"), QStringLiteral("Other")});
    txtother_ = place(new QLineEdit(frame), "txtother", {294, 62, 70, 24});
}

// The list on the left holds the fields of the chosen table, the one on the right those to be
// output. Only the right one is read for the import; the left one serves as a supply for Add.
void tabular_data::build_database_page(QWidget& page) {
    chkdatabase_ = place(new QCheckBox(QStringLiteral("Import from Database File"), &page), "chkdatabase", {16, 16, 300, 22});
    auto* source = place(new QGroupBox(QStringLiteral("Source"), &page), "Frame3", {16, 46, 530, 68});
    label(*source, "Source:", {12, 30, 60, 20});
    txtdatabase_ = place(new QLineEdit(source), "txtdatabase", {76, 28, 340, 24});
    cmddatabasesource_ = place(new QPushButton(QStringLiteral("Browse"), source), "cmddatabasesource", {424, 27, 92, 26});

    auto* table = place(new QGroupBox(QStringLiteral("Import Table"), &page), "Frame4", {16, 122, 530, 238});
    optdatabasetable_ = place(new QRadioButton(QStringLiteral("Import Table"), table), "optdatabasetable", {12, 26, 150, 22});
    cmbdatabase_ = place(new QComboBox(table), "cmbdatabase", {170, 25, 346, 24});
    // A table name may be typed as well. read_database_source takes the box's text, while the
    // field lists are filled only by a choice from the list.
    cmbdatabase_->setEditable(true);
    cmbdatabase_->setInsertPolicy(QComboBox::NoInsert);
    label(*table, "All Fields", {12, 58, 200, 20});
    lstdatabaseallf_ = place(new QListWidget(table), "lstdatabaseallf", {12, 80, 200, 146});
    cmdadddatabase_ = place(new QPushButton(QStringLiteral("Add >>"), table), "cmdadddatabase", {222, 110, 92, 28});
    cmdremdatabase_ = place(new QPushButton(QStringLiteral("<< Remove"), table), "cmdremdatabase", {222, 150, 92, 28});
    label(*table, "Output Fields", {324, 58, 192, 20});
    lstdatabasefields_ = place(new QListWidget(table), "lstdatabasefields", {324, 80, 192, 146});

    auto* query = place(new QGroupBox(QStringLiteral("Import from custom SQL Query"), &page), "Frame5", {16, 368, 530, 104});
    optdatabasequery_ = place(new QRadioButton(QStringLiteral("Query"), query), "optdatabasequery", {12, 26, 80, 22});
    txtdatabasequery_ = place(new QPlainTextEdit(query), "txtdatabasequery", {96, 24, 420, 68});

    // The two options sit in different frames and clear each other by hand; at first neither is chosen.
    for (QRadioButton* option : {optdatabasetable_, optdatabasequery_}) {
        // Qt's own exclusion works only among buttons with the same parent. Switching it off also
        // makes a click on a checked option uncheck it, which is why the handler checks the
        // clicked one again.
        option->setAutoExclusive(false);
        connect(option, &QRadioButton::clicked, this, [this, option] {
            option->setChecked(true);
            (option == optdatabasetable_ ? optdatabasequery_ : optdatabasetable_)->setChecked(false);
        });
    }
    connect(cmddatabasesource_, &QPushButton::clicked, this, [this] { cmddatabasesource_Click(); });
    // A typed name is opened as a browsed one once the user leaves the box or presses Enter.
    // Enter opens the typed source; OK waits until a table or query is chosen from it.
    keep_enter_in(*txtdatabase_);
    connect(txtdatabase_, &QLineEdit::editingFinished, this, [this] {
        // editingFinished comes both with Enter and when the focus leaves the box, so one typed
        // name can be reported twice. open_database sets opened_path_ at once, and the comparison
        // then stops a second opening. Nothing is started while other work runs.
        if (!importing() && !txtdatabase_->text().isEmpty() && text_of(txtdatabase_) != opened_path_)
            open_database(text_of(txtdatabase_));
    });
    connect(cmbdatabase_, &QComboBox::activated, this, [this] { cmbdatabase_Click(); });
    // The same field may be output more than once.
    connect(cmdadddatabase_, &QPushButton::clicked, this, [this] {
        // The current item is not always a selected one, so both are asked; without a selection
        // the click does nothing.
        if (const QListWidgetItem* chosen = lstdatabaseallf_->currentItem(); chosen && chosen->isSelected())
            lstdatabasefields_->addItem(chosen->text());
    });
    connect(cmdremdatabase_, &QPushButton::clicked, this, [this] {
        // Deleting an item also takes it out of its list, so no separate removal is needed.
        if (QListWidgetItem* chosen = lstdatabasefields_->currentItem(); chosen && chosen->isSelected()) delete chosen;
    });
}

void tabular_data::build_style_page(QWidget& page) {
    auto* frame = place(new QGroupBox(QStringLiteral("Table"), &page), "Frame2", {12, 10, 541, 166});
    label(*frame, "Table Width:", {12, 28, 110, 20});
    Option1_ = place(new QRadioButton(QStringLiteral("Fit to Data"), frame), "Option1", {128, 27, 104, 22});
    // Checked before the constructor connects clicked. Both options have the same frame as parent,
    // so Qt keeps them exclusive, and read_style needs to ask only Option2_.
    Option1_->setChecked(true);
    Option2_ = place(new QRadioButton(QStringLiteral("Set"), frame), "Option2", {236, 27, 56, 22});
    txtwidth_ = place(new QLineEdit(frame), "txtwidth", {296, 26, 64, 24});
    cmdwidth_ = list_box(*frame, "cmdwidth", {368, 26, 110, 24}, {QStringLiteral("Percent"), QStringLiteral("Pixels")});
    label(*frame, "Cell Padding:", {12, 62, 110, 20});
    txtpadding_ = place(new QLineEdit(frame), "txtpadding", {128, 60, 64, 24});
    label(*frame, "Cell Spacing:", {220, 62, 100, 20});
    txtspacing_ = place(new QLineEdit(frame), "txtspacing", {324, 60, 64, 24});
    label(*frame, "Border:", {12, 96, 110, 20});
    txtborder_ = place(new QLineEdit(frame), "txtborder", {128, 94, 64, 24});
    label(*frame, "First Row Format:", {12, 130, 120, 20});
    // A choice list only: a typed name that is no format once wrote no first row at all.
    cmdformat_ = list_box(*frame, "cmdformat", {136, 128, 164, 24},
                          {QStringLiteral("None"), QStringLiteral("Bold"), QStringLiteral("Italic"),
                           QStringLiteral("Bold Italic"), QStringLiteral("Colored"), QStringLiteral("Bold and Colored"),
                           QStringLiteral("Italic and Colored")});
    // list_box has made the box editable. Switching that off keeps the current item, so the box
    // still starts at "None".
    cmdformat_->setEditable(false);
    Label9_ = place(plain_text(new QLabel(QStringLiteral("Color:"), frame)), "Label9", {312, 130, 48, 20});
    txtcolor_ = place(new QLineEdit(frame), "txtcolor", {362, 128, 96, 24});
    cmdtstylecol_ = place(new QPushButton(frame), "cmdtstylecol", {464, 127, 32, 26});
    cmdtstylecol_->setToolTip(QStringLiteral("Choose Color"));
    label(page, "Preview:", {12, 184, 120, 20});
    tabledhtml_ = place(new dialog_preview(&page), "tabledhtml", {12, 206, 541, 270});
}

// Gathers the texts as they stand in the boxes, without checking any number. Preview and import
// both use it, so a new style control has to be read here to reach either.
import_table_style tabular_data::read_style() const {
    import_table_style style;
    style.txtborder = text_of(txtborder_);
    style.txtpadding = text_of(txtpadding_);
    style.txtspacing = text_of(txtspacing_);
    // The width and its unit are copied even for "Fit to Data"; this flag tells whether a width is
    // to be set.
    style.set_width = Option2_->isChecked();
    style.txtwidth = text_of(txtwidth_);
    style.cmdwidth = text_of(cmdwidth_);
    style.cmdformat = text_of(cmdformat_);
    style.txtcolor = text_of(txtcolor_);
    return style;
}

void tabular_data::refresh_table_preview() {
    // Boxes being filled while the window is built change before the preview exists.
    if (!tabledhtml_) return;
    // The preview is built from the style alone. It reads neither the chosen file nor the
    // database, so refreshing it with each keystroke starts no import.
    tabledhtml_->show_text(sample_table_html(read_style()));
}

void tabular_data::show_colour_controls() {
    const bool coloured = names_a_colour_format(cmdformat_->currentText());
    // The casts give the list one element type; three different pointer types could not be deduced
    // as one list.
    for (QWidget* control : {static_cast<QWidget*>(Label9_), static_cast<QWidget*>(txtcolor_),
                             static_cast<QWidget*>(cmdtstylecol_)})
        control->setVisible(coloured);
}

// A cancelled choice keeps the name the box holds and leaves the sources as they were.
void tabular_data::cmdbrowse_Click() {
    // Both Browse buttons share editdialog_, so each sets its own filter before showing it;
    // otherwise the filter of the other source would still be in place.
    editdialog_.filter = text_files_filter;
    if (!editdialog_.show_open()) return;
    txtfile_->setText(qt_text(editdialog_.file_name));
    chktxt_->setChecked(true);
    chkdatabase_->setChecked(false);
}

// A cancelled choice changes nothing. A file that opens in part (tables left out) is told once.
void tabular_data::cmddatabasesource_Click() {
    editdialog_.filter = database_files_filter;
    if (!editdialog_.show_open()) return;
    // setText does not send editingFinished, so the file is opened once, by the call at the end of
    // this method.
    txtdatabase_->setText(qt_text(editdialog_.file_name));
    chkdatabase_->setChecked(true);
    chktxt_->setChecked(false);
    if (editdialog_.file_name.empty()) return;
    // Called even if the same file is open already, so browsing to it again reads it afresh; a
    // typed name is compared with opened_path_ first.
    open_database(editdialog_.file_name);
}

// The file is opened on the work's thread: a locked or slow file never holds the window.
void tabular_data::open_database(const std::string& path, std::function<void()> then) {
    // The table list and both field lists belong to the old database and are emptied before the
    // work starts, so nothing from it can be chosen if the new file does not open.
    cmbdatabase_->clear();
    lstdatabaseallf_->clear();
    lstdatabasefields_->clear();
    // Set before the opening has succeeded, so that OK or leaving the box does not start a second
    // opening of the same path.
    opened_path_ = path;
    open_error_.clear();
    // The database opened before is closed whether or not this one opens.
    services_.last_database.reset();
    // Shared between the work, which fills it, and the callback, which empties it; both may run
    // after this method has returned.
    auto opened = std::make_shared<opened_database>();
    // The stop function does nothing, so cancelling does not interrupt the opening from here. The
    // callback merely drops the result when told of the cancellation.
    read_database([path, opened] { *opened = open_tabular_database(path); }, [] {},
                  [this, opened, then = std::move(then)](bool cancelled) {
                      if (cancelled) {
                          opened_path_.clear();  // asked for again by the next OK
                          return false;
                      }
                      database_opened(std::move(*opened));
                      // The user has already been told by database_opened. Returning false also
                      // drops a waiting OK, which would only report the same error again.
                      if (!services_.last_database) return false;
                      // True lets read_database run a waiting OK. With a follow-up step, OK has
                      // already been taken up by then(), so false is returned below and the import
                      // is not started twice.
                      if (!then) return true;
                      then();
                      return false;
                  });
}

// OK stays enabled: leaving the source box for OK starts the opening (or a choice of table the
// reading of its fields), and that OK then runs after it.
void tabular_data::read_database(std::function<void()> work, std::function<void()> stop,
                                 std::function<bool(bool cancelled)> read) {
    // Locks the pages while the work runs, so nothing starts a second reading or closes the
    // database in use.
    SSTab1_->setEnabled(false);
    progress_->start(std::move(work), std::move(stop), [this, read = std::move(read)](bool cancelled) {
        set_busy(false);
        // Read and cleared in one step, before any way out. A failed or cancelled reading thus
        // drops the waiting OK and does not leave it to fire after some later one.
        const bool ok_pressed = std::exchange(ok_after_open_, false);
        // After a failure read is not called, so a half-filled answer is never used.
        if (tell_failure()) return;
        // read must stand first: it fills the lists and has to run whether or not OK was pressed.
        if (read(cancelled) && ok_pressed) cmdok_Click();
    });
}

void tabular_data::database_opened(opened_database opened) {
    // Moved in even when the opening failed. The pointer is then expected to be empty, and
    // open_database tests it to learn the outcome.
    services_.last_database = std::move(opened.database);
    // Kept so that with_typed_database can repeat the reason when OK is pressed for the same path
    // later.
    open_error_ = opened.error;
    if (!opened.error.empty()) {
        services_.asker.show(opened.error, message_icon::warning);
        return;
    }
    if (!opened.warnings.empty()) {
        std::string told;
        // Joins the warnings with line breaks for a single message: "a" and "b" become "a", a
        // break, then "b", with no break in front of the first.
        for (const std::string& warning : opened.warnings) told += (told.empty() ? "" : "\n") + warning;
        services_.asker.show(told);
    }
    // The tables go in in the order tables() gives them. cmbdatabase_Click uses the box's index in
    // that same list, so sorting or filtering here would make it read another table's fields.
    for (const std::string& table : services_.last_database->tables()) cmbdatabase_->addItem(qt_text(table));
    // Adding the first item made it current. Going back to -1 empties the box, so no table looks
    // chosen whose fields have not been read.
    cmbdatabase_->setCurrentIndex(-1);
}

// An empty box keeps the database opened before, also one of an earlier showing of the dialog.
void tabular_data::with_typed_database(std::function<void()> then) {
    // Runs the step at once if the wanted database is open, or after opening it if another path is
    // typed. A path that failed before equals opened_path_, so it is not tried again: the last
    // branch shows its stored error instead.
    const std::string typed = text_of(txtdatabase_);
    if (!typed.empty() && typed != opened_path_) return open_database(typed, std::move(then));
    if (services_.last_database) return then();
    services_.asker.show(open_error_.empty() ? no_database_message : open_error_, message_icon::warning);
}

// Every field of the chosen table is at first an output field. The fields are read on the work's
// thread: a database another program holds locked keeps the engine waiting, never the window.
void tabular_data::cmbdatabase_Click() {
    tabular_database* database = services_.last_database.get();
    // The index is -1 when no table is chosen. The running test also protects the plain pointer
    // the work is about to hold, since no other reading may replace the database meanwhile.
    if (importing() || !database || database->tables().empty() || cmbdatabase_->currentIndex() < 0) return;
    // Found by index and not by the shown text, which can be edited in this box.
    const std::string table = database->tables().at(static_cast<std::size_t>(cmbdatabase_->currentIndex()));
    lstdatabaseallf_->clear();
    lstdatabasefields_->clear();
    auto fields = std::make_shared<database_answer>();
    // Here cancelling does reach the work: interrupt tells the database to give up the running
    // call. The answer is shared for the same reason as in open_database.
    read_database([database, table, fields] { *fields = database->fields(table); }, [database] { database->interrupt(); },
                  [this, table, fields](bool cancelled) {
                      // The lists were emptied before the reading, so after a cancelled or failed
                      // one they stay empty until a table is picked again.
                      if (cancelled) return false;
                      if (fields->failed()) {
                          services_.asker.show("The fields of the table " + table + " could not be read:\n" + fields->error,
                                               message_icon::warning);
                          return false;
                      }
                      for (const std::string& field : fields->columns) {
                          lstdatabaseallf_->addItem(qt_text(field));
                          lstdatabasefields_->addItem(qt_text(field));
                      }
                      return true;
                  });
}

// Copies table, fields and query together, whichever option is chosen. table_chosen is false both
// for a query and when neither option is checked.
database_import_source tabular_data::read_database_source() const {
    database_import_source source;
    source.table_chosen = optdatabasetable_->isChecked();
    source.table = text_of(cmbdatabase_);
    // Goes through the list from top to bottom, so the fields keep their order, and one that was
    // added twice is passed on twice.
    for (int row = 0; row < lstdatabasefields_->count(); ++row)
        source.output_fields.push_back(lstdatabasefields_->item(row)->text().toStdString());
    source.query = txtdatabasequery_->toPlainText().toStdString();
    return source;
}

void tabular_data::cmdtstylecol_Click() {
    // An empty function would throw when called, so it is tested first and then counts as a
    // cancelled choice.
    const bool chosen = services_.choose_colour && services_.choose_colour();
    // The chooser leaves its colour code as the last inserted text; this dialog answers its table alone.
    services_.hand_over.last_inserted_text.clear();
    if (!chosen) return;
    const hand_over_values& chosen_colour = services_.hand_over;
    // Setting the text refreshes the preview through textChanged; the swatch has no such
    // connection and is painted by hand.
    txtcolor_->setText(qt_text(chosen_colour.chosen_color_text));
    paint_colour_swatch(*cmdtstylecol_, chosen_colour.chosen_color_value);
}

void tabular_data::cmdok_Click() {
    // OK pressed while a typed database opens (leaving its box started that), or while the chosen
    // table's fields are read, runs once they are in.
    if (importing()) {
        ok_after_open_ = true;
        return;
    }
    // The controls are read here, before the work starts, and the work gets copies. Widgets may be
    // used only on the window's own thread.
    const import_table_style style = read_style();
    if (chktxt_->isChecked()) {
        const text_import_source source{text_of(txtfile_), text_of(cmbdeli_), text_of(txtother_)};
        // The work polls this flag while the window's thread sets it, hence the atomic. Both
        // lambdas hold the shared pointer, so the flag lives until the last of them is gone.
        auto stop = std::make_shared<std::atomic<bool>>(false);
        auto answer = std::make_shared<text_import_answer>();
        const import_question ask = progress_->question();
        // The last function moves the answer out, so it can be called only once, and only after
        // the work has ended; import_ended keeps to both.
        run_import([=] { *answer = calculate_from_text_html(source, style, stop.get(), ask); }, [stop] { *stop = true; },
                   [answer] { return std::move(*answer); });
    } else if (chkdatabase_->isChecked()) {
        // The style is captured by value because this step may run only after a typed database has
        // been opened, when cmdok_Click has long returned.
        with_typed_database([this, style] {
            tabular_database* database = services_.last_database.get();
            // Read inside the step and not before it: opening a database empties the table and
            // field lists, so an earlier copy could name fields of the previous one.
            const database_import_source source = read_database_source();
            auto answer = std::make_shared<database_import_answer>();
            auto stop = std::make_shared<std::atomic<bool>>(false);
            const import_question ask = progress_->question();
            run_import([=] { *answer = calculate_database_html(source, style, database, ask, stop.get()); },
                       [stop] { *stop = true; },
                       [answer] {
                           // Repacks the answer as the type the text import gives, so run_import
                           // and import_ended can serve both sources.
                           return text_import_answer{std::move(answer->html), std::move(answer->error),
                                                     std::move(answer->notice)};
                       });
        });
    } else {
        services_.asker.show(no_source_message);
    }
}

// Locks OK together with the pages during an import. read_database locks only the pages on its
// own, but calls this to release them.
void tabular_data::set_busy(bool busy) {
    SSTab1_->setEnabled(!busy);
    cmdok_->setEnabled(!busy);
}

// The dialog's controls wait while the work runs, so that nothing changes the database it reads.
// A cancelled or declined import leaves the dialog as it was; a table is put in on lines of its own.
void tabular_data::run_import(std::function<void()> work, std::function<void()> stop,
                              std::function<text_import_answer()> answer) {
    // An OK remembered from an earlier reading must not start a second import after this one.
    ok_after_open_ = false;
    set_busy(true);
    progress_->start(std::move(work), std::move(stop), [this, answer = std::move(answer)](bool cancelled) {
        // The import ends on its own, maybe while a search reads the pages: the table goes in, and
        // the user is told, once that search has ended.
        services_.documents.text_editor().readers().after_reading(
            [dialog = QPointer<tabular_data>(this), answer, cancelled] {
                // The dialog may be gone by the time the search ends; the QPointer is then null
                // and the result is dropped.
                if (dialog) dialog->import_ended(answer, cancelled);
            });
    });
}

void tabular_data::import_ended(const std::function<text_import_answer()>& answer, bool cancelled) {
    // The controls come back first, so each way out below leaves a dialog that can be used again.
    set_busy(false);
    if (cancelled) return;
    if (tell_failure()) return;
    const text_import_answer made = answer();
    if (!made.error.empty()) {
        // After an error the dialog stays open with its entries, so the user can correct them and
        // press OK again.
        services_.asker.show(made.error, message_icon::warning);
        return;
    }
    // No table and no error means there is nothing to insert, and the dialog stays open here too.
    if (made.html.empty()) return;
    // The editor may have closed every document while the dialog stood open.
    if (services_.documents.shown_document()) {
        // Text and selection are read now and not when OK was pressed, since both can have changed
        // while the import ran. on_own_lines needs them to see what surrounds the place of
        // insertion.
        const editor& text = services_.documents.text_editor();
        const text_range chosen = text.selection();
        insert_markup(services_.documents, services_.hand_over,
                      on_own_lines(made.html, text.text(), chosen.start, chosen.end()), {.colour = false});
    }
    // A notice does not hold the table back: it is shown after the insertion, and then the dialog
    // closes.
    if (!made.notice.empty()) services_.asker.show(made.notice, message_icon::warning);
    accept();
}

// Shows the failure of the last work, if there was one, and returns whether it did, so callers can
// stop there. Running out of memory is reported by a marker that is exchanged for a readable
// message.
bool tabular_data::tell_failure() {
    const std::string& failure = progress_->failure();
    if (failure.empty()) return false;
    services_.asker.show(failure == not_enough_memory_for_work ? not_enough_memory_message : failure, message_icon::warning);
    return true;
}

// True for any work of progress_, so also while a database opens or fields are read, not only
// during an import. The guards in the handlers rely on that.
bool tabular_data::importing() const { return progress_->running(); }

// OK, Cancel and the close button all end here, since accept and reject both call done. Work still
// running is cancelled before the owner hears that the dialog is going; the owner's callback may
// be unset.
void tabular_data::done(int result) {
    progress_->cancel();
    if (services_.unloaded) services_.unloaded();
    QDialog::done(result);
}

}  // namespace dravik
