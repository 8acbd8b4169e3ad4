/*
 * Turns a list of links, an orientation and three colours into menu markup and inserts it into the
 * shown document. The constructor makes the widgets and wires their signals, and load then gets
 * the preview ready. The items live in items_ while the list box shows one row for each in the
 * same order, so adding and removing must touch both. Changes to items, orientation or colours
 * lead to show_preview, which generates the markup afresh, and OK generates it once more for the
 * insertion. The link picker and the colour chooser leave their answers in the shared hand-over
 * values, which have to be read once they have closed.
 */
#include "builders/ui/frmjsmenu.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <chrono>

#include "commands/recordable_edit.h"
#include "editor/open_documents.h"
#include "shared/hand_over_values.h"
#include "shared/ui/colour_swatch.h"
#include "shared/ui/dialog_controls.h"
#include "shared/ui/dialog_preview.h"
#include "platform/ui/plain_text.h"

namespace dravik {

// The base is initialised before services_, so look and hand_over are read while the parameter is
// still whole. After the move the body must use services_ and not services.
frmjsmenu::frmjsmenu(frmjsmenu_services services, QWidget* owner)
    : insert_dialog_frame(owner, services.look, services.hand_over, dialog_placement::centre_of_screen),
      services_(std::move(services)) {
    setObjectName(QStringLiteral("frmjsmenu"));
    setWindowTitle(QStringLiteral("Insert DHTML Menu"));

    lstmoptions_ = new QListWidget(this);
    lstmoptions_->setObjectName(QStringLiteral("lstmoptions"));
    lstmoptions_->setAccessibleName(QStringLiteral("Menu items"));
    lstmoptions_->setMinimumWidth(220);

    auto* items_frame = new QGroupBox(QStringLiteral("Menu Items"), this);
    auto* cmdmadd = push_button(items_frame, "cmdmadd", QStringLiteral("&Add"));
    auto* cmdmrem = push_button(items_frame, "cmdmrem", QStringLiteral("&Remove "));
    auto* items_row = new QHBoxLayout(items_frame);
    items_row->addWidget(cmdmadd);
    items_row->addWidget(cmdmrem);

    auto* orientation = new QGroupBox(QStringLiteral("Orientation"), this);
    chkorhoriz_ = new QRadioButton(QStringLiteral("Horizontal"), orientation);
    chkorhoriz_->setObjectName(QStringLiteral("chkorhoriz"));
    auto* chkorverti = new QRadioButton(QStringLiteral("Vertical"), orientation);
    chkorverti->setObjectName(QStringLiteral("chkorverti"));
    auto* orientation_row = new QHBoxLayout(orientation);
    orientation_row->addWidget(chkorhoriz_);
    orientation_row->addWidget(chkorverti);

    auto* colours = new QGroupBox(QStringLiteral("Color"), this);
    auto* colour_grid = new QGridLayout(colours);
    const auto colour_row = [&](int row, const char* label, const char* button_name, const char* field_name) {
        auto* button = push_button(colours, button_name, QString());
        button->setFixedSize(24, 20);
        auto* field = line_edit(colours, field_name, 90);
        colour_grid->addWidget(plain_text(new QLabel(QString::fromUtf8(label), colours)), row, 0);
        colour_grid->addWidget(button, row, 1);
        colour_grid->addWidget(field, row, 2);
        // The two pointers are captured by value because the handler runs long after colour_row
        // has returned. Capturing its locals by reference would leave them dangling.
        connect(button, &QPushButton::clicked, this, [this, field, button] { take_colour(*field, *button); });
        // textChanged fires for typing and for setText alike, so a colour typed by hand reaches
        // the preview without the chooser.
        connect(field, &QLineEdit::textChanged, this, [this] { show_preview(); });
        return field;
    };
    txtmout_ = colour_row(0, "When mouse is NOT OVER item", "cmdmcolout", "txtmout");
    txtmover_ = colour_row(1, "When mouse is OVER item", "cmdmcolover", "txtmover");
    txtmlinktext_ = colour_row(2, "Link Text Color", "cmdmlinktext", "txtmlinktext");

    wbdmenu_ = new dialog_preview(this);
    wbdmenu_->setObjectName(QStringLiteral("wbdmenu"));
    wbdmenu_->setMinimumSize(560, 200);
    auto* cmdok = push_button(this, "cmdok", QStringLiteral("&OK"));
    auto* cmdcancel = push_button(this, "cmdcancel", QStringLiteral("Cancel"));
    set_ok_button(*cmdok);

    auto* right = new QVBoxLayout;
    auto* upper_right = new QHBoxLayout;
    upper_right->addWidget(items_frame);
    upper_right->addWidget(orientation);
    right->addLayout(upper_right);
    right->addWidget(colours);
    auto* top = new QHBoxLayout;
    top->addWidget(lstmoptions_, 1);
    top->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdok);
    buttons->addWidget(cmdcancel);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(top);
    whole->addWidget(plain_text(new QLabel(QStringLiteral("Preview:"), this)));
    whole->addWidget(wbdmenu_, 1);
    whole->addLayout(buttons);

    // The two buttons share a group box, so Qt keeps exactly one of them checked once a first
    // choice is made. That is why chkorhoriz_ alone is kept as a member: when it is off, the menu
    // is vertical. setChecked does not emit clicked, so this line starts no preview.
    chkorhoriz_->setChecked(true);
    connect(chkorhoriz_, &QRadioButton::clicked, this, [this] { show_preview(); });
    connect(chkorverti, &QRadioButton::clicked, this, [this] { show_preview(); });
    connect(cmdmadd, &QPushButton::clicked, this, [this] { cmdmadd_Click(); });
    connect(cmdmrem, &QPushButton::clicked, this, [this] { cmdmrem_Click(); });
    connect(cmdok, &QPushButton::clicked, this, [this] { cmdok_Click(); });
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The flag is set before the wait for the blank page, so visibility() already answers true while
// that page loads.
void frmjsmenu::load() {
    visibility_ = true;
    // Without a browser the preview stays empty and the wizard works all the same.
    wbdmenu_->load_and_wait("about:blank", web_view::blank_page_limit);
}

// QDialog routes accept, reject and closing the window through done, so the flag is cleared here
// for OK, Cancel and Escape alike.
void frmjsmenu::done(int result) {
    visibility_ = false;
    insert_dialog_frame::done(result);
}

// The namespace is spelled out because the member of the same name hides the free function;
// without it the call would not compile. The three colours go by position: mouse not over, mouse
// over, link text.
std::string frmjsmenu::calculate_dhtmlmenu_html() const {
    return dravik::calculate_dhtmlmenu_html(items_, chkorhoriz_->isChecked(),
                                            {text_of(*txtmout_), text_of(*txtmover_), text_of(*txtmlinktext_)});
}

void frmjsmenu::show_preview() { wbdmenu_->show_text(calculate_dhtmlmenu_html()); }

// Adds one item from the link picker. The answer is a reference into the hand-over values, so it
// shows what the picker wrote there without being fetched again.
void frmjsmenu::cmdmadd_Click() {
    dialog_interface& dialogs = services_.dialogs;
    // An answer left from an earlier pick or by the colour chooser must not count for this one.
    std::string& answer = hand_over().last_inserted_text;
    answer.clear();
    // A picker left open elsewhere would only come forward: it starts afresh instead.
    if (QWidget* open = dialogs.open_window("linkins")) open->close();
    // The showing is modal, so the answer is tested only after the picker has gone. Any outcome
    // but closed, or an empty answer, leaves items_, the list and the preview untouched.
    if (dialogs.show("linkins", "Insert Link", dialog_showing::modal, {{"FORM_MODE", "1"}}) != dialog_outcome::closed ||
        answer.empty())
        return;
    // The answer is split at the first separator. For the address a.htm and the text Home, find
    // gives 5, the address is the first five characters and the text starts just past the
    // separator. Without a separator, substr takes the whole answer as the address and the text
    // keeps its initial value.
    const std::size_t separator = answer.find(link_picker_separator);
    dhtml_menu_item item;
    item.address = answer.substr(0, separator);
    if (separator != std::string::npos) item.text = answer.substr(separator + link_picker_separator.size());
    items_.push_back(item);
    lstmoptions_->addItem(QString::fromStdString(dhtml_menu_entry(item)));
    show_preview();
}

void frmjsmenu::cmdmrem_Click() {
    const int row = lstmoptions_->currentRow();
    // The current row is -1 when there is none, and a current row can also be unselected, so both
    // are tested before anything is removed.
    if (row >= 0 && lstmoptions_->item(row)->isSelected()) {
        // takeItem gives up ownership of the item, hence the delete. It can also change the
        // current row, so the index read earlier serves for the vector too. Removing row 1 of
        // three leaves the former items 0 and 2 at 0 and 1 on both sides.
        delete lstmoptions_->takeItem(row);
        items_.erase(items_.begin() + row);
    }
    show_preview();
}

void frmjsmenu::take_colour(QLineEdit& field, QPushButton& button) {
    // A chooser closed without a choice leaves the row as it was.
    if (!services_.choose_colour || !services_.choose_colour()) return;
    // One choice arrives in two forms: the text goes into the field, which the markup is built
    // from, and the value only paints the button.
    field.setText(QString::fromStdString(hand_over().chosen_color_text));
    paint_colour_swatch(button, hand_over().chosen_color_value);
    show_preview();
}

// With no document shown nothing is inserted, yet the window still closes as accepted.
void frmjsmenu::cmdok_Click() {
    const std::string markup = calculate_dhtmlmenu_html();
    if (services_.documents.shown_document()) insert_markup(services_.documents, hand_over(), markup);
    accept();
}

// The services function is called at each showing and not at registration, so every new window
// works with the references that are valid at that moment.
void register_dhtml_menu_dialog(dialog_interface& dialogs, std::function<frmjsmenu_services()> services) {
    dialogs.register_dialog("frmjsmenu", [services = std::move(services)](QWidget* owner, const dialog_parameters&) -> QWidget* {
        return new frmjsmenu(services(), owner);
    });
}

}  // namespace dravik
