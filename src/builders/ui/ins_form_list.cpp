/*
 * Edits the options and option groups of a select element as a tree and inserts the finished
 * markup. tree_ holds the structure and tvlist_ only displays it: a button or a drop changes tree_
 * first, show_tree then redraws the view with a given place selected, and refresh_list_preview
 * regenerates the markup. Expanding a node goes the other way, from the view into tree_. New nodes
 * come from a modal option editor, which leaves its markup in the shared hand-over values. A
 * list_place is a position and not a node, so after a change the handlers select the place the
 * tree reports, or none.
 */
#include "builders/ui/ins_form_list.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "builders/builder_events.h"
#include "builders/option_markup.h"
#include "builders/ui/common_attribute_pages.h"
#include "builders/ui/ins_form_opt.h"
#include "builders/ui/option_tree_view.h"
#include "commands/recordable_edit.h"
#include "shared/hand_over_values.h"
#include "shared/ui/dialog_controls.h"
#include "shared/ui/dialog_preview.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// A frame of two buttons side by side.
QGroupBox* button_frame(QWidget* parent, const QString& caption, QPushButton* add, QPushButton* remove) {
    auto* frame = new QGroupBox(caption, parent);
    auto* row = new QHBoxLayout(frame);
    // The buttons were created as children of the page. They move to the frame that lays them out,
    // so they sit inside it and go when it goes.
    add->setParent(frame);
    remove->setParent(frame);
    row->addWidget(add);
    row->addWidget(remove);
    return frame;
}

}  // namespace

ins_form_list::ins_form_list(option_list_services services, QWidget* owner)
    : insert_dialog_frame(owner, services.look, services.hand_over, dialog_placement::top_centre_of_screen),
      services_(std::move(services)) {
    setObjectName(QStringLiteral("ins_form_list"));
    setWindowTitle(QStringLiteral("Insert Option List"));
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    auto* general = new QWidget(tabs_);
    tabs_->addTab(general, QStringLiteral("General"));

    txtlistname_ = line_edit(general, "txtlistname", 160);
    txtlistsize_ = line_edit(general, "txtlistsize", 60);
    chklistmultiple_ = check_box(general, "chklistmultiple", QStringLiteral("Allow multiple selections"));
    chklistdisabled_ = check_box(general, "chklistdisabled", QStringLiteral("Disabled"));
    // The icon path is plain concatenation, so program_folder must end in a slash: /opt/app/ gives
    // /opt/app/icons/option_group.svg. It is read from services_ because the parameter has been
    // moved from by now.
    tvlist_ = new option_tree_view(QIcon(QString::fromStdString(services_.program_folder + "icons/option_group.svg")),
                                   general);
    tvlist_->setObjectName(QStringLiteral("tvlist"));
    tvlist_->setMinimumSize(260, 180);
    auto* cmdinsoption = push_button(general, "cmdinsoption", QStringLiteral("Add"));
    auto* cmdremoption = push_button(general, "cmdremoption", QStringLiteral("Remove"));
    auto* cmdinsoptgrp = push_button(general, "cmdinsoptgrp", QStringLiteral("Add "));
    auto* cmdremoptgrp = push_button(general, "cmdremoptgrp", QStringLiteral("Remove"));
    auto* cmdmoveup = push_button(general, "cmdmoveup", QStringLiteral("Move Up"));
    auto* cmdmovedown = push_button(general, "cmdmovedown", QStringLiteral("Move Down"));
    wbfrmlist_ = new dialog_preview(general);
    wbfrmlist_->setObjectName(QStringLiteral("wbfrmlist"));
    wbfrmlist_->setMinimumSize(420, 110);

    auto* fields = new QGridLayout;
    fields->addWidget(plain_text(new QLabel(QStringLiteral("Name:"), general)), 0, 0);
    fields->addWidget(txtlistname_, 0, 1);
    fields->addWidget(plain_text(new QLabel(QStringLiteral("Numer of Rows:"), general)), 0, 2);
    fields->addWidget(txtlistsize_, 0, 3);
    fields->addWidget(chklistmultiple_, 1, 0, 1, 2);
    fields->addWidget(chklistdisabled_, 1, 2, 1, 2);
    auto* side = new QVBoxLayout;
    side->addWidget(button_frame(general, QStringLiteral("Option"), cmdinsoption, cmdremoption));
    side->addWidget(button_frame(general, QStringLiteral("Option Group"), cmdinsoptgrp, cmdremoptgrp));
    side->addWidget(cmdmoveup);
    side->addWidget(cmdmovedown);
    side->addStretch(1);
    auto* structure = new QHBoxLayout;
    structure->addWidget(tvlist_, 1);
    structure->addLayout(side);
    auto* page = new QVBoxLayout(general);
    page->addLayout(fields);
    page->addWidget(plain_text(new QLabel(QStringLiteral("Structure:"), general)));
    page->addLayout(structure);
    page->addWidget(plain_text(new QLabel(QStringLiteral("Preview:"), general)));
    page->addWidget(wbfrmlist_);

    pages_ = new common_attribute_pages(*tabs_, {.access_key_and_tab_index = true,
                                                 .events = control_events,
                                                 .choosing_events = true,
                                                 .leaving_events_stores = true,
                                                 .languages = {},
                                                 .directions = {}});

    auto* buttons = ok_cancel_row([this] { ok(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);

    // Both Add buttons share one handler; the kind passed here sets the editor's mode and later
    // decides whether a group or an option enters the tree.
    connect(cmdinsoption, &QPushButton::clicked, this, [this] { ask_option_editor(option_node_kind); });
    connect(cmdinsoptgrp, &QPushButton::clicked, this, [this] { ask_option_editor(option_group_node_kind); });
    connect(cmdremoption, &QPushButton::clicked, this, [this] { remove_node(); });
    connect(cmdremoptgrp, &QPushButton::clicked, this, [this] { remove_group(); });
    connect(cmdmoveup, &QPushButton::clicked, this, [this] { move(list_move::up); });
    connect(cmdmovedown, &QPushButton::clicked, this, [this] { move(list_move::down); });
    // The view only reports which place was dropped onto which. The change itself is made in
    // tree_, and the view is then redrawn from it.
    connect(tvlist_, &option_tree_view::node_dropped, this, [this](list_place from, list_place onto) { drop(from, onto); });
    // The open or closed state is stored in tree_ because the view is redrawn from there. The
    // preview is not refreshed for it.
    connect(tvlist_, &option_tree_view::node_expanded, this,
            [this](list_place place, bool expanded) { tree_.set_expanded(place, expanded); });
}

ins_form_list::~ins_form_list() = default;

// Gathers the element's own attributes and the shared ones in one structure, while events and
// their actions go as a pair and tree_ supplies the content. The size is passed on as the typed
// text, with no check that it is a number.
std::string ins_form_list::calculate_select_html() const {
    select_fields fields;
    fields.name = text_of(*txtlistname_);
    fields.size = text_of(*txtlistsize_);
    fields.disabled = chklistdisabled_->isChecked();
    fields.multiple = chklistmultiple_->isChecked();
    fields.common = pages_->values();
    return dravik::calculate_select_html(fields, {pages_->events(), pages_->actions()}, tree_);
}

// Runs the editor modally on the stack, so it lives exactly as long as this call. The return value
// of exec is not looked at: the string left in the hand-over values decides, and none_text there
// means that tree and preview stay as they are.
void ins_form_list::ask_option_editor(std::string_view mode) {
    ins_form_opt editor(hand_over(), services_.look, this);
    editor.set_mode(std::string(mode));
    editor.exec();
    const std::string markup = hand_over().form_option_result;
    if (markup == none_text) return;
    // The editor is hidden, not gone: its text or label is read before it goes.
    const list_place added = mode == option_group_node_kind
                                 ? tree_.add_group(editor.group_label(), markup)
                                 : tree_.add_option(tvlist_->selected_place(), editor.option_text(), markup);
    // The new node becomes the selected one. This matters for the next option, since add_option is
    // given the selected place, or none when nothing is selected; add_group takes no place at all.
    show_tree(added);
    refresh_list_preview();
}

// Takes out whatever is selected, a group as well as an option, unlike remove_group, which acts on
// groups alone.
void ins_form_list::remove_node() {
    const std::optional<list_place> selected = tvlist_->selected_place();
    if (!selected) return;
    tree_.remove(*selected);
    // After the removal the old place may belong to a neighbour or to nothing, so it is not passed
    // on as the selection.
    show_tree(std::nullopt);
    refresh_list_preview();
}

void ins_form_list::remove_group() {
    const std::optional<list_place> selected = tvlist_->selected_place();
    // The order of the tests counts: the place may be looked up in the tree only once it is known
    // to exist. With an option selected the button does nothing.
    if (!selected || !tree_.at(*selected).is_group()) return;
    tree_.remove(*selected);
    show_tree(std::nullopt);
    refresh_list_preview();
}

void ins_form_list::move(list_move direction) {
    const std::optional<list_place> selected = tvlist_->selected_place();
    if (!selected) return;
    // The place that comes back from the move becomes the selection, so pressing the button again
    // carries on from there and not from the old position.
    show_tree(tree_.move_list_node(*selected, direction));
    // Also when nothing moved: the preview then shows the fields as they are now.
    refresh_list_preview();
}

// When the tree gives no landing place, the dragged node's old place is selected instead. The view
// is redrawn in both cases, so it shows what tree_ holds.
void ins_form_list::drop(list_place dragged, list_place target) {
    const std::optional<list_place> landed = tree_.drop(dragged, target);
    show_tree(landed ? landed : std::optional<list_place>(dragged));
    refresh_list_preview();
}

void ins_form_list::show_tree(std::optional<list_place> selected) { tvlist_->show_tree(tree_, selected); }

// The name, the size and the two check boxes trigger no refresh themselves; their current values
// are picked up here at the next action on the tree.
void ins_form_list::refresh_list_preview() { wbfrmlist_->show_text(calculate_select_html()); }

// choose_event has to come first, because the markup reads the events and actions of the shared
// pages. With no document shown the markup is not even calculated, but the window still closes as
// accepted.
void ins_form_list::ok() {
    pages_->choose_event();
    if (services_.documents.shown_document())
        insert_markup(services_.documents, hand_over(), calculate_select_html(), {.remember = false});
    accept();
}

// The factory keeps the services function and calls it for each window, which is created as a
// child of the given owner.
void register_option_list_wizard(dialog_interface& dialogs, std::function<option_list_services()> services) {
    dialogs.register_dialog("ins_form_list", [services = std::move(services)](QWidget* owner, const dialog_parameters&) {
        return new ins_form_list(services(), owner);
    });
}

}  // namespace dravik
