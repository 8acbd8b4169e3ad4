/*
 * Builds a fixed-size dialog for a table with rounded corners and carries out its choices. The
 * colours and the image folder are read from the fields at the moment a button is pressed, with no
 * separate copy kept. OK first writes the corner images, then replaces the editor's selection with
 * the table's HTML and records that as one undo step; a failure to write the images ends the run
 * before the document is touched. What the dialog needs from the program, such as the colour
 * picker, the prompts and the open documents, comes through `services_`.
 */
#include "tables/ui/table_autoformat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "editor/open_documents.h"
#include "editor/recorded_edit.h"
#include "editor/undo_commands.h"
#include "platform/prompts.h"
#include "shared/file_pickers.h"
#include "shared/hand_over_values.h"
#include "shared/text_difference.h"
#include "tables/rounded_corners.h"
#include "shared/ui/colour_swatch.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// Created without a parent: the grid it is added to gives it one, and with it an owner that
// deletes it.
QLineEdit* named_field(const char* name) {
    auto* field = new QLineEdit;
    field->setObjectName(name);
    return field;
}

// The combo gets no list entries, only its edit text; NoInsert keeps a text confirmed with Enter
// from becoming an entry.
QComboBox* text_only_combo(const char* name, const char* text) {
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setEditText(QString::fromUtf8(text));
    return combo;
}

}  // namespace

table_autoformat::table_autoformat(table_autoformat_services services, QWidget* owner)
    : dialog_without_cancel(owner), services_(std::move(services)) {
    setObjectName("table_autoformat");
    setWindowTitle(QStringLiteral("Table Autoformat"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(780, 380);

    // The list, the tabs and the buttons are placed by hand within the fixed 780 by 380. Across,
    // the list ends at 8 + 200 = 208, the tabs run from 216 to 664 and the buttons from 676 to
    // 772, leaving 8 at the right edge. A change to one width means moving whatever stands to its
    // right.
    auto* lstautoformat = new QListWidget(this);
    lstautoformat->setObjectName("lstautoformat");
    lstautoformat->setGeometry(8, 8, 200, 364);
    lstautoformat->addItem(QStringLiteral("No spaces and lines between"));

    auto* SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    SSTab1->setGeometry(216, 8, 448, 364);
    auto* first_tab = new QWidget;
    SSTab1->addTab(first_tab, QStringLiteral("Tab 0"));
    SSTab1->addTab(new QWidget, QStringLiteral("Tab 1"));
    SSTab1->addTab(new QWidget, QStringLiteral("Tab 2"));
    auto* frsimplecol = new QGroupBox(first_tab);
    frsimplecol->setObjectName("frsimplecol");
    (new QVBoxLayout(first_tab))->addWidget(frsimplecol);
    auto* grid = new QGridLayout(frsimplecol);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    // The grid has three columns: label, field and button. These two fields are kept as members
    // because the image writing reads both later.
    txttbackcolor_ = add_colour_row(*grid, 0, "Table Background Color:", "txttbackcolor", "cmdtbackcolor", true);
    txtwpbackcolor_ = add_colour_row(*grid, 1, "Webpage Background Color:", "txtwpbackcolor", "cmdwpbackcolor", true);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Directory where to put image files:"))), 2, 0, 1, 3);
    txtroundbodir_ = named_field("txtroundbodir");
    grid->addWidget(txtroundbodir_, 3, 0, 1, 2);
    auto* cmdroundbodir = new QPushButton(QStringLiteral("Browse"));
    cmdroundbodir->setObjectName("cmdroundbodir");
    grid->addWidget(cmdroundbodir, 3, 2);
    auto* chktroundedcorn = new QCheckBox(QStringLiteral("Rounded Corners"));
    chktroundedcorn->setObjectName("chktroundedcorn");
    grid->addWidget(chktroundedcorn, 4, 0, 1, 3);
    add_colour_row(*grid, 5, "First Row:", "txtaltfirstcol", "cmdaltfirstcol", false);
    add_colour_row(*grid, 6, "Second Row:", "txtaltsecol", "cmdaltsecol", false);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Swap Colors:"))), 7, 0);
    grid->addWidget(text_only_combo("Combo1", "Every other Row"), 7, 1);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Other:"))), 8, 0);
    grid->addWidget(named_field("txtaltotherswap"), 8, 1);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("First Row:"))), 9, 0, 1, 3);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Alignment:"))), 10, 0);
    grid->addWidget(text_only_combo("cmbaltalignfirst", "Center"), 10, 1);
    grid->setColumnStretch(1, 1);
    // Row 11 is the first one below the last used row, 10; it takes the spare height, so the rows
    // above stay together at the top.
    grid->setRowStretch(11, 1);

    auto* cmdok = new QPushButton(QStringLiteral("&OK"), this);
    cmdok->setObjectName("cmdok");
    cmdok->setDefault(true);
    cmdok->setGeometry(676, 30, 96, 28);
    auto* cmdcancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdcancel->setObjectName("cmdcancel");
    cmdcancel->setGeometry(676, 64, 96, 28);
    auto* Command1 = new QPushButton(QStringLiteral("Command1"), this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(676, 98, 96, 28);

    connect(cmdok, &QPushButton::clicked, this, [this] { create_rounded(); });
    // Writes the images alone: the document is left as it is and the dialog stays open.
    connect(Command1, &QPushButton::clicked, this, [this] { rounded_save_gifs(); });
    connect(cmdroundbodir, &QPushButton::clicked, this, [this] { choose_folder(); });

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The available area leaves out taskbars and may not start at 0, hence the added x and y.
        // An area of 1920 by 1040 at 0,0 puts the dialog at (1920 - 780) / 2 = 570 and (1040 -
        // 380) / 2 = 330.
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    customize_form(*this, services_.look);
}

// Adds a label, a field and a small button in one grid row and returns the field, which the grid's
// parent owns. Only with `chooses` set is the button's click connected; the lambda can hold both
// pointers because the two widgets live under the same parent.
QLineEdit* table_autoformat::add_colour_row(QGridLayout& grid, int row, const char* label, const char* field_name,
                                            const char* button_name, bool chooses) {
    grid.addWidget(plain_text(new QLabel(QString::fromUtf8(label))), row, 0);
    QLineEdit* field = named_field(field_name);
    grid.addWidget(field, row, 1);
    auto* button = new QPushButton;
    button->setObjectName(button_name);
    button->setFixedSize(22, 20);
    grid.addWidget(button, row, 2);
    if (chooses) connect(button, &QPushButton::clicked, this, [this, field, button] { choose_colour(*field, *button); });
    return field;
}

// The picker returns just whether a colour was chosen; the colour itself is read from `hand_over`,
// as text for the field and as a value for the button's face. With no picker set, or none chosen,
// both stay unchanged.
void table_autoformat::choose_colour(QLineEdit& field, QPushButton& button) {
    if (!services_.choose_colour || !services_.choose_colour()) return;
    field.setText(QString::fromStdString(services_.hand_over.chosen_color_text));
    paint_colour_swatch(button, services_.hand_over.chosen_color_value);
}

void table_autoformat::choose_folder() {
    const std::string chosen = browse_for_folder(services_.asker);
    // An empty answer keeps the folder already in the field.
    if (!chosen.empty()) txtroundbodir_->setText(QString::fromStdString(chosen));
}

// Answers true only when the image call returned without an error, which is what lets
// `create_rounded` go on. An empty folder field is told before anything is written.
bool table_autoformat::rounded_save_gifs() {
    const std::string folder = txtroundbodir_->text().toStdString();
    if (folder.empty()) {
        services_.asker.show(image_folder_message);
        return false;
    }
    try {
        // The namespace is spelled out because the member of the same name would otherwise hide
        // the free function.
        dravik::rounded_save_gifs(table_designer_folder(services_.program_folder), txttbackcolor_->text().toStdString(),
                                  txtwpbackcolor_->text().toStdString(), folder, nullptr);
    } catch (const table_image_error& error) {
        services_.asker.show(error.what(), message_icon::warning);
        return false;
    }
    return true;
}

void table_autoformat::create_rounded() {
    // The images come first: on failure the dialog stays open with its fields intact, so the user
    // can correct them and press OK again.
    if (!rounded_save_gifs()) return;
    open_documents& documents = services_.documents;
    // The editor may have closed every document while the dialog stood open.
    if (documents.shown_document()) {
        editor& text = documents.text_editor();
        // A copy of the whole text, taken before the replacement, as the undo record is worked out
        // by comparing the two states.
        const std::string before(text.text());
        text.replace_selection(rounded_gethtml(txttbackcolor_->text().toStdString()));
        const text_change change = change_between(before, text.text());
        push_undo_record(documents, undo_step(change.start, change.inserted, change.removed, "Table Autoformat"));
    }
    // Also reached when no document is open: the images are then written, but no HTML is inserted.
    close();
}

}  // namespace dravik
