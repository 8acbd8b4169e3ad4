/*
 * Collects the attributes of a form element on a General tab and on the shared attribute pages,
 * then hands the markup over for insertion. The constructor builds the widgets and joins their
 * signals, and load fills the combo boxes and sets the starting choices. On OK, fields reads the
 * General tab into a plain structure, and calculate_form_html combines it with the values and
 * event actions of the shared pages. Nothing reaches the document before OK; ticking the email box
 * or browsing for an address only changes boxes in the window.
 */
#include "builders/ui/ins_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "builders/builder_events.h"
#include "builders/ui/common_attribute_pages.h"
#include "shared/hand_over_values.h"
#include "shared/ui/dialog_controls.h"
#include "platform/ui/plain_text.h"

namespace dravik {

ins_form::ins_form(form_builder_services services, QWidget* owner)
    : insert_dialog_frame(owner, services.look, services.hand_over, dialog_placement::centre_of_screen),
      services_(std::move(services)) {
    setObjectName(QStringLiteral("ins_form"));
    setWindowTitle(QStringLiteral("Insert Form"));

    sstab1_ = new QTabWidget(this);
    sstab1_->setObjectName(QStringLiteral("SSTab1"));
    // The page is made without a parent because addTab passes it to the tab widget, which then
    // owns it together with the group boxes inside.
    auto* general = new QWidget;
    auto* frmtextgen = new QGroupBox(general);
    frmtextgen->setObjectName(QStringLiteral("frmtextgen"));
    txtname_ = line_edit(frmtextgen, "txtname", 280);
    txtaction_ = line_edit(frmtextgen, "txtaction");
    auto* cmdbrowse = push_button(frmtextgen, "cmdbrowse", QStringLiteral("&Browse"));
    cmbmethod_ = editable_combo(frmtextgen, "cmbmethod");
    cmbenctype_ = editable_combo(frmtextgen, "cmbenctype");
    txtaccept_ = line_edit(frmtextgen, "txtaccept");
    txtaccept_charset_ = line_edit(frmtextgen, "txtaccept_charset");
    cmbtarget_ = editable_combo(frmtextgen, "cmbtarget");
    auto* fields = new QFormLayout(frmtextgen);
    // These labels have no parent of their own; the form layout gives them to the group box it is
    // installed on, which deletes them in the end.
    fields->addRow(plain_text(new QLabel(QStringLiteral("Name:"))), txtname_);
    auto* action_row = new QHBoxLayout;
    action_row->addWidget(txtaction_, 1);
    action_row->addWidget(cmdbrowse);
    fields->addRow(plain_text(new QLabel(QStringLiteral("Action URI:"))), action_row);
    fields->addRow(plain_text(new QLabel(QStringLiteral("Method:"))), cmbmethod_);
    fields->addRow(plain_text(new QLabel(QStringLiteral("Encoding Type:"))), cmbenctype_);
    fields->addRow(plain_text(new QLabel(QStringLiteral("Accept:"))), txtaccept_);
    fields->addRow(plain_text(new QLabel(QStringLiteral("Accepted Charsets:"))), txtaccept_charset_);
    fields->addRow(plain_text(new QLabel(QStringLiteral("Target Frame:"))), cmbtarget_);

    auto* frame1 = new QGroupBox(general);
    frame1->setObjectName(QStringLiteral("Frame1"));
    chk_email_form_ = new QCheckBox(QStringLiteral("Email Form"), frame1);
    chk_email_form_->setObjectName(QStringLiteral("chk_email_form"));
    QFont bold(QStringLiteral("Arial"));
    bold.setBold(true);
    chk_email_form_->setFont(bold);
    txt_email_ = line_edit(frame1, "txt_email");
    txt_email_subject_ = line_edit(frame1, "txt_email_subject");
    auto* email = new QFormLayout(frame1);
    email->addRow(chk_email_form_);
    email->addRow(plain_text(new QLabel(QStringLiteral("Email Address:"))), txt_email_);
    email->addRow(plain_text(new QLabel(QStringLiteral("Email Subject:"))), txt_email_subject_);

    auto* general_column = new QVBoxLayout(general);
    general_column->addWidget(frmtextgen);
    general_column->addWidget(frame1);
    general_column->addStretch(1);
    sstab1_->addTab(general, QStringLiteral("General"));
    // The form has no page handler: the action box keeps its text as it loses the focus.
    common_pages_ = new common_attribute_pages(*sstab1_, {.access_key_and_tab_index = false, .events = form_events});

    // Neither button answers Enter.
    auto* cmdok = push_button(this, "cmdok", QStringLiteral("&OK"));
    auto* cmdcancel = push_button(this, "cmdcancel", QStringLiteral("&Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdok);
    buttons->addWidget(cmdcancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(sstab1_);
    column->addLayout(buttons);

    // toggled also fires when the box is ticked from code, so the two presets follow the state of
    // the box and not just the mouse.
    connect(chk_email_form_, &QCheckBox::toggled, this, &ins_form::email_form_ticked);
    connect(cmdbrowse, &QPushButton::clicked, this, &ins_form::browse);
    connect(cmdok, &QPushButton::clicked, this, &ins_form::ok);
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
}

// GET is the first method added and is made current, so the method box starts with a value. Target
// and encoding type start blank.
void ins_form::load() {
    for (const char* method : {"GET", "POST"}) cmbmethod_->addItem(QString::fromUtf8(method));
    cmbmethod_->setCurrentIndex(0);
    // The empty first entry lets the user return to no target after picking one; the encoding list
    // begins the same way.
    for (const char* target : {"", "_blank", "_self", "_parent", "_top"}) cmbtarget_->addItem(QString::fromUtf8(target));
    for (const char* type : {"", "application/x-www-form-urlencoded", "multipart/form-data", "text/plain"})
        cmbenctype_->addItem(QString::fromUtf8(type));
    // Qt makes the first item added to an empty combo box current. These two are put back to no
    // current item and an empty edit line, so that they open with nothing chosen.
    for (QComboBox* box : {cmbtarget_, cmbenctype_}) {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    // The name box lies on the General tab, so that tab is brought forward before the box is given
    // the focus.
    sstab1_->setCurrentIndex(0);
    txtname_->setFocus();
}

// The combo boxes are editable, so method, encoding type and target may hold text outside their
// lists, and nothing is checked here. The email address and subject are read even when the email
// box is unticked; the flag travels along with them.
form_fields ins_form::fields() const {
    form_fields read;
    read.name = text_of(*txtname_);
    read.action = text_of(*txtaction_);
    read.method = text_of(*cmbmethod_);
    read.enctype = text_of(*cmbenctype_);
    read.accept = text_of(*txtaccept_);
    read.accept_charset = text_of(*txtaccept_charset_);
    read.target = text_of(*cmbtarget_);
    read.email_form = chk_email_form_->isChecked();
    read.email_address = text_of(*txt_email_);
    read.email_subject = text_of(*txt_email_subject_);
    return read;
}

// The qualified name reaches the free function, which this member would otherwise hide. Each call
// reads the widgets again, so a result is only as fresh as the call.
std::string ins_form::calculate_form_html() const {
    return dravik::calculate_form_html(fields(), common_pages_->values(), common_pages_->actions());
}

// Ticking overwrites whatever the method and encoding boxes held, without remembering it. Both
// stay editable, so the user can still change the presets afterwards.
void ins_form::email_form_ticked(bool ticked) {
    // Unticking leaves the two boxes as they are.
    if (!ticked) return;
    cmbmethod_->setEditText(QStringLiteral("POST"));
    cmbenctype_->setEditText(QStringLiteral("text/plain"));
}

// Without a picker the button does nothing. An empty optional keeps the present action, whereas an
// address that is present but empty clears the box.
void ins_form::browse() {
    if (!services_.pick_link) return;
    const std::optional<std::string> address = services_.pick_link(this);
    if (address) txtaction_->setText(QString::fromStdString(*address));
}

void ins_form::ok() {
    // A script typed just before OK belongs to its event, as the box's loss of focus would have it.
    common_pages_->choose_event();
    // The markup is worked out only now because it reads the stored actions of the shared pages,
    // which choose_event has to have brought up to date. The window then closes without asking how
    // the insertion went.
    insert_form_markup(services_, calculate_form_html());
    accept();
}

}  // namespace dravik
