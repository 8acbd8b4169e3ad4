/*
 * Asks for the name and content of a meta element and puts it into the shown page. The name box
 * offers a list filled by load() but takes other text too. On OK, insert_meta_element() builds the
 * element, lets plan_meta_insertion() derive the place and the exact text from the whole page, and
 * inserts that.
 */
#include "dialogs/ui/metafrm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "commands/recordable_edit.h"
#include "dialogs/small_insert_markup.h"
#include "editor/open_documents.h"
#include "shared/ui/dialog_controls.h"
#include "platform/ui/plain_text.h"

namespace dravik {

metafrm::metafrm(small_insert_services services, QWidget* owner)
    : insert_dialog_frame(owner, services.look, services.hand_over, dialog_placement::centre_of_screen),
      services_(services) {
    setObjectName(QStringLiteral("metafrm"));
    setWindowTitle(QStringLiteral("Insert Meta Data"));
    cmb_metaname_ = new QComboBox(this);
    cmb_metaname_->setObjectName(QStringLiteral("cmb_metaname"));
    cmb_metaname_->setEditable(true);
    // Enter in the box means OK, not "keep this text as a list entry".
    cmb_metaname_->setInsertPolicy(QComboBox::NoInsert);
    cmb_metaname_->setMinimumWidth(240);
    txt_metacontent_ = new QLineEdit(this);
    txt_metacontent_->setObjectName(QStringLiteral("txt_metacontent"));
    auto* cmdok = push_button(this, "cmdok", QStringLiteral("OK"));
    auto* cmdcancel = push_button(this, "cmdcancel", QStringLiteral("Cancel"));
    // The buttons are made here one by one rather than by a shared row, so the frame has to be
    // told which of them is OK.
    set_ok_button(*cmdok);

    auto* grid = new QGridLayout(this);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Meta information name:"), this)), 0, 0);
    grid->addWidget(cmb_metaname_, 0, 1);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Content"), this)), 1, 0);
    grid->addWidget(txt_metacontent_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdok);
    buttons->addWidget(cmdcancel);
    grid->addLayout(buttons, 2, 0, 1, 2);

    connect(cmdok, &QPushButton::clicked, this, [this] { insert_meta_element(); });
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
}

void metafrm::load() {
    // A string_view need not end in a null character, so its length is passed along.
    for (std::string_view name : meta_names) cmb_metaname_->addItem(QString::fromUtf8(name.data(), int(name.size())));
    // The first item added became current by itself; clearing index and text opens the box blank.
    cmb_metaname_->setCurrentIndex(-1);
    cmb_metaname_->setEditText(QString());
}

void metafrm::insert_meta_element() {
    open_documents& documents = services_.documents;
    if (documents.shown_document()) {
        const std::string meta = build_meta_element(cmb_metaname_->currentText().toStdString(),
                                                    txt_metacontent_->text().toStdString());
        // The plan's text is what gets inserted, not meta itself, since it may have to bring a
        // head along. The offset belongs to the text as it is now, so no edit may come between
        // planning and inserting.
        const meta_insertion place = plan_meta_insertion(documents.text_editor().text(), meta);
        insert_markup(documents, hand_over(), place.inserted, {.at = place.at, .keep_caret = true});
    }
    // Without a shown document OK simply closes the window.
    accept();
}

void register_meta_dialog(dialog_interface& dialogs, std::function<small_insert_services()> services) {
    dialogs.register_dialog("metafrm", [services = std::move(services)](QWidget* owner, const dialog_parameters&) {
        return new metafrm(services(), owner);
    });
}

}  // namespace dravik
