/*
 * Collects an address, a link text, copy addresses, a subject and a body, and turns them into link
 * markup in the shown document. load() fills the fields from the remembered values and the
 * editor's selection, typed() reads them back as one record, and ok() builds and inserts the link.
 * The memory is shared by the windows that one registration makes, so typed values pass from one
 * showing to the next through it. ok() must write that memory before it accepts, because done()
 * empties it for any other result.
 */
#include "dialogs/ui/link_email.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "commands/recordable_edit.h"
#include "editor/document_hooks.h"
#include "editor/open_documents.h"
#include "platform/qt_text.h"
#include "shared/text_replace.h"
#include "shared/selection_text.h"
#include "shared/ui/dialog_controls.h"
#include "shared/ui/selection_box_note.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

constexpr int design_view = 1;

}  // namespace

// The base class is initialised before services_, so look and hand_over are read from the
// parameter while it still holds them; the constructor body must use services_ instead.
link_email::link_email(link_email_services services, std::shared_ptr<email_dialog_memory> memory, QWidget* owner)
    : insert_dialog_frame(owner, services.look, services.hand_over, dialog_placement::centre_of_screen),
      services_(std::move(services)),
      memory_(std::move(memory)) {
    setObjectName(QStringLiteral("link_email"));
    setWindowTitle(QStringLiteral("Insert email link"));
    txtemail_ = line_edit(this, "txtemail", 280);
    txttext_ = line_edit(this, "txttext", 280);
    txtcc_ = line_edit(this, "txtcc", 280);
    txtbcc_ = line_edit(this, "txtbcc", 280);
    txtsubject_ = line_edit(this, "txtsubject", 280);
    txtbody_ = new QPlainTextEdit(this);
    txtbody_->setObjectName(QStringLiteral("txtbody"));
    txtbody_->setFixedHeight(90);
    chkspam_ = new QCheckBox(QStringLiteral("Use Anti Spam protection"), this);
    chkspam_->setObjectName(QStringLiteral("chkspam"));
    auto* buttons = ok_cancel_row([this] { ok(); });

    auto* grid = new QGridLayout(this);
    int row = 0;
    // The counter, not a fixed number, places the rows, because the selection note takes a row of
    // its own: address 0, text 1, note 2, CC 3, down to the body in 6, the check box in 7 and the
    // buttons in 8.
    for (const auto& [label, field] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Email Address:", txtemail_},
             {"Descriptive Text:", txttext_},
             {"CC (Carbon Copy):", txtcc_},
             {"BCC (Blank Carbon Copy):", txtbcc_},
             {"Subject:", txtsubject_},
             {"Email body text:", txtbody_}}) {
        auto* caption = plain_text(new QLabel(QString::fromUtf8(label), this));
        // A label stands level with its one-line field, and at the top of the body's box.
        grid->addWidget(caption, row, 0, Qt::AlignLeft | (field == txtbody_ ? Qt::AlignTop : Qt::AlignVCenter));
        grid->addWidget(field, row++, 1);
        if (field == txttext_) grid->addWidget(selection_box_note(*txttext_, &selection_), row++, 1);
    }
    grid->addWidget(chkspam_, row++, 0, 1, 2);
    grid->addLayout(buttons, row, 0, 1, 2);
}

void link_email::load() {
    const email_fields& kept = memory_->fields;
    txtemail_->setText(qt_text(kept.address));
    // A selection becomes the link's text, kept as the markup it is while the box shows its text.
    if (services_.documents.shown_document()) selection_ = services_.documents.text_editor().selected_text();
    // A non-empty selection outranks the remembered text. Without a shown document selection_
    // stays empty, so the remembered text appears.
    txttext_->setText(qt_text(selection_.empty() ? kept.text : reading_text(selection_)));
    txtcc_->setText(qt_text(kept.cc));
    txtbcc_->setText(qt_text(kept.bcc));
    txtsubject_->setText(qt_text(kept.subject));
    // typed() stores the body with CR LF line ends; the box works with bare LF, so the two
    // conversions must stay a pair.
    txtbody_->setPlainText(qt_text(replace_all(kept.body, "\r\n", "\n")));
    chkspam_->setChecked(memory_->protect);
}

// The values are given by position, so their order must match the members of email_fields. The raw
// selection goes along with the box's text, which gives the link builders both forms.
email_fields link_email::typed() const {
    return {text_of(*txtemail_), text_of(*txttext_), text_of(*txtcc_), text_of(*txtbcc_), text_of(*txtsubject_),
            replace_all(txtbody_->toPlainText().toStdString(), "\n", "\r\n"), selection_};
}

// With no document shown the dialog rejects, which passes through done() and so drops the
// remembered values too.
void link_email::ok() {
    open_documents& documents = services_.documents;
    if (!documents.shown_document()) {
        reject();
        return;
    }
    // The link goes where the user works in the design view.
    if (documents.hooks().view_mode() == design_view && services_.sync_caret_from_design_view)
        services_.sync_caret_from_design_view();
    const email_fields fields = typed();
    std::optional<std::string> markup;
    // An empty result from the protected builder leads to the plain link, and fell_back records
    // that this happened although the box was ticked. With the box unticked the plain link is
    // built directly and fell_back stays false.
    if (chkspam_->isChecked()) markup = build_protected_email_link(fields);
    const bool fell_back = chkspam_->isChecked() && !markup;
    if (!markup) markup = build_plain_email_link(fields);
    insert_markup(documents, hand_over(), *markup, {.colour = false});
    if (fell_back) {
        documents.hooks().colorize_visible();
        if (services_.show_editor) services_.show_editor();
    }
    *memory_ = {fields, chkspam_->isChecked()};
    accept();
}

void link_email::done(int result) {
    // Only OK keeps the dialog's values; anything else starts the next showing afresh.
    if (result != QDialog::Accepted) *memory_ = {};
    insert_dialog_frame::done(result);
}

// The memory is created once per registration and held by the factory, so it outlives each window;
// services() is called again for each new one.
void register_email_link_dialog(dialog_interface& dialogs, std::function<link_email_services()> services) {
    auto memory = std::make_shared<email_dialog_memory>();
    dialogs.register_dialog("link_email", [services = std::move(services), memory](QWidget* owner,
                                                                                  const dialog_parameters&) {
        return new link_email(services(), memory, owner);
    });
}

}  // namespace dravik
