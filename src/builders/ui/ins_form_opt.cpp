/*
 * Edits one option or one option group, with a box of fields for each on the same page and the
 * mode deciding which box is visible. The caller sets the mode before showing the window, since
 * loading and OK both depend on it. OK turns the fields into markup and leaves it in the shared
 * hand-over record; any other way of closing leaves the "nothing" answer there instead. The typed
 * text and label can still be read from the object afterwards.
 */
#include "builders/ui/ins_form_opt.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "builders/builder_events.h"
#include "builders/option_markup.h"
#include "builders/ui/common_attribute_pages.h"
#include "shared/hand_over_values.h"
#include "shared/ui/dialog_controls.h"
#include "platform/ui/plain_text.h"

namespace dravik {

ins_form_opt::ins_form_opt(hand_over_values& hand_over, const dialog_look& look, QWidget* owner)
    : insert_dialog_frame(owner, look, hand_over, dialog_placement::centre_of_screen) {
    setObjectName(QStringLiteral("ins_form_opt"));
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    auto* general = new QWidget(tabs_);
    tabs_->addTab(general, QStringLiteral("General"));

    // Both boxes are built whatever the mode, which isn't known yet in the constructor; load()
    // hides one of them. ok() can therefore read all the widgets without asking for the mode.
    frmopt_ = group_box(general, "frmopt");
    txtopttext_ = line_edit(frmopt_, "txtopttext", 240);
    txtoptvalue_ = line_edit(frmopt_, "txtoptvalue", 240);
    txtoptlabel_ = line_edit(frmopt_, "txtoptlabel", 240);
    chkoptselected_ = check_box(frmopt_, "chkoptselected", QStringLiteral("Selected"));
    chkoptdisabled_ = check_box(frmopt_, "chkoptdisabled", QStringLiteral("Disabled"));
    auto* option_form = new QFormLayout(frmopt_);
    option_form->addRow(plain_text(new QLabel(QStringLiteral("Text:"))), txtopttext_);
    option_form->addRow(plain_text(new QLabel(QStringLiteral("Initial Value:"))), txtoptvalue_);
    option_form->addRow(plain_text(new QLabel(QStringLiteral("Label:"))), txtoptlabel_);
    option_form->addRow(chkoptselected_);
    option_form->addRow(chkoptdisabled_);

    frmoptgrp_ = group_box(general, "frmoptgrp");
    txtoptgrplabel_ = line_edit(frmoptgrp_, "txtoptgrplabel", 240);
    chkoptgrpdisabled_ = check_box(frmoptgrp_, "chkoptgrpdisabled", QStringLiteral("Disabled"));
    auto* group_form = new QFormLayout(frmoptgrp_);
    group_form->addRow(plain_text(new QLabel(QStringLiteral("Label (Required):"))), txtoptgrplabel_);
    group_form->addRow(chkoptgrpdisabled_);

    auto* general_layout = new QVBoxLayout(general);
    general_layout->addWidget(frmopt_);
    general_layout->addWidget(frmoptgrp_);
    general_layout->addStretch(1);

    // The editor offers the wizard's events, so an option or a group can carry scripts too.
    pages_ = new common_attribute_pages(*tabs_, {.access_key_and_tab_index = false,
                                                 .events = control_events,
                                                 .choosing_events = true,
                                                 .leaving_events_stores = true,
                                                 .languages = {},
                                                 .directions = {}});

    // Tall enough for the events list to show its fourteen events without a scroll bar.
    tabs_->setMinimumHeight(400);

    auto* buttons = ok_cancel_row([this] { ok(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);
}

ins_form_opt::~ins_form_opt() = default;

// Read straight from the live widgets, so the object has to outlive its closing for as long as a
// caller needs these.
std::string ins_form_opt::option_text() const { return text_of(*txtopttext_); }
std::string ins_form_opt::group_label() const { return text_of(*txtoptgrplabel_); }

void ins_form_opt::load() {
    // Only the frame of the mode shows; any mode but "option" edits a group.
    const bool option = mode_ == option_node_kind;
    frmopt_->setVisible(option);
    frmoptgrp_->setVisible(!option);
    setWindowTitle(option ? QStringLiteral("Option") : QStringLiteral("Option Group"));
    (option ? txtopttext_ : txtoptgrplabel_)->setFocus();
}

// choose_event() comes first so that a script still in the box is stored before the events and
// actions are read. The fields of both boxes are collected, the hidden one's too; the mode passed
// along tells the markup function which are meant.
void ins_form_opt::ok() {
    pages_->choose_event();
    option_fields fields;
    fields.text = text_of(*txtopttext_);
    fields.value = text_of(*txtoptvalue_);
    fields.label = text_of(*txtoptlabel_);
    fields.selected = chkoptselected_->isChecked();
    fields.disabled = chkoptdisabled_->isChecked();
    fields.group_label = text_of(*txtoptgrplabel_);
    fields.group_disabled = chkoptgrpdisabled_->isChecked();
    fields.common = pages_->values();
    // Has to be written before accept(), which closes the window and lets the caller go on to read
    // the answer.
    hand_over().form_option_result = calculate_option_html(mode_, fields, {pages_->events(), pages_->actions()});
    accept();
}

// Cancel, Escape and the close box arrive here as a rejection. The answer is written before the
// base class ends the dialog, and an accepted result keeps the markup that ok() has just stored.
void ins_form_opt::done(int result) {
    if (result != QDialog::Accepted) hand_over().form_option_result = none_text;
    insert_dialog_frame::done(result);
}

}  // namespace dravik
