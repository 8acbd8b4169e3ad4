/*
 * Lets the user build a menu in tree_, with the tree widget as no more than a view of it. A
 * command button changes tree_, redraws the widget from it, refills the item fields and writes a
 * new preview; typing in the item fields goes straight into tree_ and then to the preview. Widget
 * rows and tree_ nodes are matched by node_path, since the rows are destroyed at each redraw. OK
 * prepares the output files, inserts the menu into the page and writes the files last.
 */
#include "builders/ui/frm_dropdownmenu.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <chrono>

#include "builders/dropdown_menu_output.h"
#include "editor/open_documents.h"
#include "platform/prompts.h"
#include "platform/qt_text.h"
#include "shared/colour_codes.h"
#include "shared/hand_over_values.h"
#include "shared/paths_and_urls.h"
#include "shared/ui/colour_swatch.h"
#include "shared/ui/dialog_controls.h"
#include "shared/ui/dialog_preview.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// Ties a row's caption and object names to the member of dropdown_colours it edits. The member
// pointer serves both ways: build_colour_page reads the default through it and colours() writes
// the typed text through it. Position k here is also position k in colour_rows_, so both arrays
// must keep the same order and length.
struct colour_field {
    const char* label;
    const char* field;
    const char* button;
    std::string dropdown_colours::*value;
};

// The five rows in placeholder order; the first three stand in the left column.
constexpr std::array<colour_field, 5> colour_fields{{
    {"Menu Background Color:", "txt_menu_bgcolor", "cmd_menu_bgcolor", &dropdown_colours::menu_bg},
    {"Items Background Color:", "txt_item_bgcolor", "cmd_item_bgcolor", &dropdown_colours::item_bg},
    {"Text and Border Color:", "txt_text_color", "cmd_text_color", &dropdown_colours::text},
    {"Items Hover Background Color:", "txt_item_hover_bgcolor", "cmd_item_hover_bgcolor", &dropdown_colours::item_hover_bg},
    {"Text Hover Color:", "txt_text_hover_color", "cmd_text_hover_color", &dropdown_colours::text_hover},
}};

void legend_entry(QWidget* parent, const QIcon& icon, const char* text, QHBoxLayout& row) {
    auto* picture = plain_text(new QLabel(parent));
    picture->setPixmap(icon.pixmap(16, 16));
    row.addWidget(picture);
    row.addWidget(plain_text(new QLabel(QString::fromUtf8(text), parent)));
}

}  // namespace

// The base class is initialised before services_, so it reads look and hand_over before the
// argument is moved from; the body must use services_ from then on. The connections come last,
// when the pages have created the fields they need, so the texts set while building trigger no
// handler.
frm_dropdownmenu::frm_dropdownmenu(frm_dropdownmenu_services services, QWidget* owner)
    : insert_dialog_frame(owner, services.look, services.hand_over, dialog_placement::centre_of_screen),
      services_(std::move(services)) {
    setObjectName(QStringLiteral("frm_dropdownmenu"));
    setWindowTitle(QStringLiteral("Insert Dropdown Menu"));
    item_icon_ = QIcon(qt_text(services_.program_folder + "icons/dd_item.svg"));
    submenu_icon_ = QIcon(qt_text(services_.program_folder + "icons/dd_submenu.svg"));

    auto* commands = new QHBoxLayout;
    QPushButton* command_buttons[5];
    // The order is fixed by the connections further down, which pick the buttons by index: 0 adds
    // an item, 1 a submenu, 2 deletes, 3 moves up and 4 moves down.
    const char* const command_names[5][2] = {{"cmd_additem", "Add Item"},
                                             {"cmd_addsubmenu", "Add Submenu"},
                                             {"cmd_delete", "Delete Item"},
                                             {"cmd_moveup", "Move Up"},
                                             {"cmd_movedown", "Move Down"}};
    for (int k = 0; k < 5; ++k) {
        command_buttons[k] = push_button(this, command_names[k][0], QString::fromUtf8(command_names[k][1]));
        commands->addWidget(command_buttons[k]);
    }
    commands->addStretch(1);

    tvlist_ = new QTreeWidget(this);
    tvlist_->setObjectName(QStringLiteral("tvlist"));
    tvlist_->setAccessibleName(QStringLiteral("Menu items"));
    tvlist_->setHeaderHidden(true);
    tvlist_->setMinimumSize(240, 260);
    auto* legend = new QHBoxLayout;
    legend_entry(this, item_icon_, "Menu Item", *legend);
    legend->addSpacing(12);
    legend_entry(this, submenu_icon_, "Submenu", *legend);
    legend->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(tvlist_, 1);
    left->addLayout(legend);

    auto* sstab_menu = new QTabWidget(this);
    sstab_menu->setObjectName(QStringLiteral("sstab_menu"));
    sstab_menu->addTab(build_item_page(), QStringLiteral("Item Details"));
    sstab_menu->addTab(build_colour_page(), QStringLiteral("Menu Properties"));
    sstab_menu->addTab(build_output_page(), QStringLiteral("Output Files"));
    wb_preview_ = new dialog_preview(this);
    wb_preview_->setObjectName(QStringLiteral("wb_preview"));
    wb_preview_->setMinimumSize(560, 240);
    auto* right = new QVBoxLayout;
    right->addWidget(sstab_menu);
    right->addWidget(wb_preview_, 1);

    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addLayout(right, 1);
    auto* cmd_ok = push_button(this, "cmd_ok", QStringLiteral("OK"));
    auto* cmd_cancel = push_button(this, "cmd_cancel", QStringLiteral("Cancel"));
    set_ok_button(*cmd_ok);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmd_ok);
    buttons->addWidget(cmd_cancel);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(commands);
    whole->addLayout(middle, 1);
    whole->addLayout(buttons);

    connect(command_buttons[0], &QPushButton::clicked, this, [this] { cmd_additem_Click(); });
    connect(command_buttons[1], &QPushButton::clicked, this, [this] { cmd_addsubmenu_Click(); });
    connect(command_buttons[2], &QPushButton::clicked, this, [this] { cmd_delete_Click(); });
    connect(command_buttons[3], &QPushButton::clicked, this, [this] { move(move_direction::up); });
    connect(command_buttons[4], &QPushButton::clicked, this, [this] { move(move_direction::down); });
    connect(tvlist_, &QTreeWidget::currentItemChanged, this, [this] { tvlist_NodeClick(); });
    // Records opening and closing of a branch in tree_, because rebuild_tree throws the rows away
    // and restores each branch from its node's expanded flag. Without this, the next command would
    // undo what the user had opened or closed.
    const auto follow_branch = [this](QTreeWidgetItem* item, bool expanded) { tree_.set_expanded(path_of(item), expanded); };
    connect(tvlist_, &QTreeWidget::itemExpanded, this, [follow_branch](QTreeWidgetItem* item) { follow_branch(item, true); });
    connect(tvlist_, &QTreeWidget::itemCollapsed, this, [follow_branch](QTreeWidgetItem* item) { follow_branch(item, false); });
    // Both fields share one handler; the flag tells it whether the row's caption may have to
    // follow.
    connect(txt_nodetext_, &QLineEdit::textChanged, this, [this] { item_field_changed(true); });
    connect(txt_nodeurl_, &QLineEdit::textChanged, this, [this] { item_field_changed(false); });
    connect(cmd_ok, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    connect(cmd_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget* frm_dropdownmenu::build_item_page() {
    auto* page = new QWidget;
    txt_nodetext_ = line_edit(page, "txt_nodetext", 220);
    txt_nodeurl_ = line_edit(page, "txt_nodeurl", 220);
    auto* grid = new QGridLayout(page);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Text:"), page)), 0, 0);
    grid->addWidget(txt_nodetext_, 0, 1);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Link URL:"), page)), 1, 0);
    grid->addWidget(txt_nodeurl_, 1, 1);
    grid->setRowStretch(2, 1);
    return page;
}

QWidget* frm_dropdownmenu::build_colour_page() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const dropdown_colours defaults;
    for (std::size_t k = 0; k < colour_fields.size(); ++k) {
        const colour_field& row = colour_fields[k];
        auto* field = line_edit(page, row.field, 80);
        field->setText(qt_text(defaults.*row.value));
        auto* button = push_button(page, row.button, QString());
        button->setFixedSize(24, 20);
        button->setToolTip(QStringLiteral("Click me to change color"));
        const int line = static_cast<int>(k < 3 ? k : k - 3);
        const int column = k < 3 ? 0 : 3;
        grid->addWidget(plain_text(new QLabel(QString::fromUtf8(row.label), page)), line, column);
        grid->addWidget(field, line, column + 1);
        grid->addWidget(button, line, column + 2);
        // Stored before the button can be clicked; the handler captures k and looks the row up in
        // the member array, as the local pointers are gone by then.
        colour_rows_[k] = {field, button};
        connect(button, &QPushButton::clicked, this, [this, k] { take_colour(colour_rows_[k]); });
    }
    grid->setHorizontalSpacing(8);
    grid->setRowStretch(3, 1);
    return page;
}

// The directory is a label, not a field: load() fills it from the shown document's path and the
// user can only select and copy it. The two file names are editable and are read when OK is
// pressed.
QWidget* frm_dropdownmenu::build_output_page() {
    auto* page = new QWidget;
    lbl_directory_ = plain_text(new QLabel(page));
    lbl_directory_->setObjectName(QStringLiteral("lbl_directory"));
    lbl_directory_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    txt_hover_file_ = line_edit(page, "txt_hover_file", 220);
    txt_hover_file_->setText(QStringLiteral("csshover.htc"));
    txt_style_file_ = line_edit(page, "txt_style_file", 220);
    txt_style_file_->setText(QStringLiteral("dropdownmenu.css"));
    auto* grid = new QGridLayout(page);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Output Directory:"), page)), 0, 0);
    grid->addWidget(lbl_directory_, 0, 1);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("CSS Hover File:"), page)), 1, 0);
    grid->addWidget(txt_hover_file_, 1, 1);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("CSS Style File:"), page)), 2, 0);
    grid->addWidget(txt_style_file_, 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);
    return page;
}

void frm_dropdownmenu::load() {
    filling_fields_ = false;
    // Without a browser the preview stays empty and the builder works all the same.
    wb_preview_->load_and_wait("about:blank", web_view::blank_page_limit);
    // With no document shown the label stays empty, and cmd_ok_Click then passes an empty folder
    // on.
    const clscodewindow* shown = services_.documents.shown_document();
    lbl_directory_->setText(qt_text(shown ? get_directory_from_path(shown->FILENAME) : std::string()));
    // A colour name or a code gives the face; without the colour list the field's own text serves.
    for (const colour_row& row : colour_rows_)
        paint_colour_swatch(*row.button,
                            html_code_to_color(get_color_code_from_name(services_.program_folder, text_of(*row.field))));
}

// Climbs from the row to the top level and puts each position in front of those found so far, so
// the path reads from the top down. For the second child of the third top-level row, the first
// round gives {1} and the next {2, 1}. Positions count from 0, and a null item gives an empty
// path.
node_path frm_dropdownmenu::path_of(QTreeWidgetItem* item) const {
    node_path path;
    for (QTreeWidgetItem* at = item; at; at = at->parent())
        path.insert(path.begin(), static_cast<std::size_t>(at->parent() ? at->parent()->indexOfChild(at)
                                                                         : tvlist_->indexOfTopLevelItem(at)));
    return path;
}

// No current row gives nullopt, which the handlers can tell from a path; adding passes it on to
// tree_, while deleting, moving and typing stop there.
std::optional<node_path> frm_dropdownmenu::selected_path() const {
    QTreeWidgetItem* item = tvlist_->currentItem();
    if (!item) return std::nullopt;
    return path_of(item);
}

void frm_dropdownmenu::rebuild_tree(const std::optional<node_path>& selected) {
    // Clearing, expanding and selecting would otherwise emit the signals connected in the
    // constructor, and the handlers would read rows and paths of a half-built tree. The price is
    // that tvlist_NodeClick does not run by itself, so callers call it after the rebuild.
    const QSignalBlocker quiet(tvlist_);
    // Deletes every row, so a QTreeWidgetItem pointer must not be kept across this call; a
    // node_path can be.
    tvlist_->clear();
    // A std::function rather than auto, because the lambda calls itself by this name for each
    // node's children.
    const std::function<void(const std::vector<dropdown_node>&, QTreeWidgetItem*)> add =
        [&](const std::vector<dropdown_node>& level, QTreeWidgetItem* parent) {
            for (const dropdown_node& node : level) {
                auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvlist_);
                item->setText(0, qt_text(node.text));
                item->setIcon(0, node.is_item() ? item_icon_ : submenu_icon_);
                add(node.children, item);
                item->setExpanded(node.expanded);
            }
        };
    add(tree_.top(), nullptr);
    if (!selected) return;
    QTreeWidgetItem* item = nullptr;
    // Follows the path down, the first index among the top-level rows and each later one among the
    // children of the row just found: {2, 1} picks the third top-level row, then its second child.
    // An empty path selects nothing.
    for (const std::size_t index : *selected)
        item = item ? item->child(static_cast<int>(index)) : tvlist_->topLevelItem(static_cast<int>(index));
    if (item) tvlist_->setCurrentItem(item);
}

// Copies the selected node into the two fields. It runs from currentItemChanged when the user
// picks a row, and by direct call after a rebuild, whose signals are blocked. For a submenu the
// text field is left empty and only the link is shown.
void frm_dropdownmenu::tvlist_NodeClick() {
    const std::optional<node_path> path = selected_path();
    const dropdown_node* node = path ? tree_.at(*path) : nullptr;
    if (!node) return;
    // setText emits textChanged at once. Without the flag, going from a node with link a.htm to
    // another would run item_field_changed after the first setText, while the link field still
    // holds a.htm, and store that link in the newly selected node.
    filling_fields_ = true;
    txt_nodetext_->setText(node->is_item() ? qt_text(node->text) : QString());
    txt_nodeurl_->setText(qt_text(node->link));
    filling_fields_ = false;
}

// Sends both fields to the selected node, whichever of them changed. The caption of the row is
// altered in place, so typing needs no rebuild; it follows only an edit of the text field that
// set_item has accepted. The preview is rewritten either way.
void frm_dropdownmenu::item_field_changed(bool text_field) {
    if (filling_fields_) return;
    const std::optional<node_path> path = selected_path();
    if (!path) return;
    if (tree_.set_item(*path, text_of(*txt_nodetext_), text_of(*txt_nodeurl_)) && text_field)
        tvlist_->currentItem()->setText(0, txt_nodetext_->text());
    show_dropdownmenu_preview();
}

// The selected path is read from the widget before tree_ changes and before the rebuild deletes
// the rows. add_item returns the path that is to be selected afterwards, and the fields are then
// filled from that node.
void frm_dropdownmenu::cmd_additem_Click() {
    rebuild_tree(tree_.add_item(selected_path()));
    tvlist_NodeClick();
    show_dropdownmenu_preview();
}

void frm_dropdownmenu::cmd_addsubmenu_Click() {
    rebuild_tree(tree_.add_submenu(selected_path()));
    // The preview reads tree_ and the colour fields but not the item fields, so it makes no
    // difference that it comes before the refill here.
    show_dropdownmenu_preview();
    tvlist_NodeClick();
}

void frm_dropdownmenu::cmd_delete_Click() {
    const std::optional<node_path> path = selected_path();
    if (!path) return;
    // The selection after a deletion is whatever delete_node returns; with no path the rebuilt
    // tree has no current row.
    rebuild_tree(tree_.delete_node(*path));
    tvlist_NodeClick();
    // Also when the tree is empty now: the preview never keeps an item that is gone.
    show_dropdownmenu_preview();
}

// Serves both move buttons. The rebuild selects the path move_node returns, since the path read
// before the move describes the old order.
void frm_dropdownmenu::move(move_direction direction) {
    const std::optional<node_path> path = selected_path();
    if (!path) return;
    rebuild_tree(tree_.move_node(*path, direction));
    tvlist_NodeClick();
    show_dropdownmenu_preview();
}

void frm_dropdownmenu::take_colour(const colour_row& row) {
    // A chooser closed without a choice leaves the row as it was.
    if (!services_.choose_colour || !services_.choose_colour()) return;
    // The chooser leaves its result in the hand-over values, as text for the field and as a colour
    // value for the button, so no name has to be looked up as load() does. The text must be set
    // before the preview, which reads the fields.
    row.field->setText(qt_text(hand_over().chosen_color_text));
    paint_colour_swatch(*row.button, hand_over().chosen_color_value);
    show_dropdownmenu_preview();
}

// Collects the texts as typed, names and codes alike, without checking them. The preview and OK
// both take their colours from here.
dropdown_colours frm_dropdownmenu::colours() const {
    dropdown_colours typed;
    for (std::size_t k = 0; k < colour_fields.size(); ++k) typed.*colour_fields[k].value = text_of(*colour_rows_[k].field);
    return typed;
}

// Writes the preview from the current tree_ and colour fields and shows the written page. On an
// error the page shown before stays, the count does not rise, and the message appears once in the
// window's life, as the flag is never reset.
void frm_dropdownmenu::show_dropdownmenu_preview() {
    const dropdown_preview_files written =
        write_dropdown_preview(services_.program_folder, calculate_dropdownmenu_html(tree_), colours());
    if (!written.error.empty()) {
        // Told once: the preview is rebuilt at every keystroke.
        if (!preview_failure_told_) services_.asker.show("The preview could not be written. " + written.error);
        preview_failure_told_ = true;
        return;
    }
    ++previews_written_;
    wb_preview_->show_file(written.page_path);
}

// The order decides what a failure leaves behind. Preparing comes first, and its refusal returns
// with the window open and the page unchanged, so the names or colours can be corrected. The page
// is changed before the files are written, so a failed write is only reported and the window still
// closes; staying open would invite a second insertion.
void frm_dropdownmenu::cmd_ok_Click() {
    // An empty label skips add_trailing_backslash, so a missing directory is still an empty string
    // when prepare_dropdown_output gets it.
    const std::string folder = lbl_directory_->text().isEmpty() ? std::string() : add_trailing_backslash(lbl_directory_->text().toStdString());
    const std::string style_file = text_of(*txt_style_file_);
    const prepared_dropdown_output prepared = prepare_dropdown_output(
        {services_.program_folder, folder, style_file, text_of(*txt_hover_file_), colours()});
    if (!prepared.files) {
        services_.asker.show(prepared.error + "\nNothing was inserted or written.");
        return;
    }
    if (services_.documents.shown_document())
        insert_dropdown_menu(services_.documents, hand_over(), calculate_dropdownmenu_html(tree_), style_file);
    const std::string failure = write_dropdown_output(*prepared.files);
    if (!failure.empty()) services_.asker.show(failure + "\nThe menu and the style sheet's link are in the page.");
    accept();
}

// The factory is moved into the registered function and called at each showing, so every window
// gets its own services and starts with an empty tree.
void register_dropdown_menu_dialog(dialog_interface& dialogs, std::function<frm_dropdownmenu_services()> services) {
    dialogs.register_dialog("frm_dropdownmenu",
                            [services = std::move(services)](QWidget* owner, const dialog_parameters&) -> QWidget* {
                                return new frm_dropdownmenu(services(), owner);
                            });
}

}  // namespace dravik
