/*
 * Asks for an anchor name and inserts the anchor markup at the selection of the shown document.
 * All the work happens in ok(): it reads the selected text, builds the markup from name and
 * selection, and hands that to the shared insert step. The dialog keeps nothing about the document
 * between opening and OK.
 */
#include "dialogs/ui/insert_named_anchor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "commands/recordable_edit.h"
#include "dialogs/small_insert_markup.h"
#include "shared/ui/dialog_controls.h"
#include "platform/ui/plain_text.h"

namespace dravik {

insert_named_anchor::insert_named_anchor(small_insert_services services, QWidget* owner)
    : insert_dialog_frame(owner, services.look, services.hand_over, dialog_placement::centre_of_screen),
      services_(services) {
    setObjectName(QStringLiteral("insert_named_anchor"));
    setWindowTitle(QStringLiteral("Insert named anchor"));
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setMinimumWidth(240);
    auto* buttons = ok_cancel_row([this] { ok(); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("Anchor Name:"), this)), 0, 0);
    grid->addWidget(text1_, 0, 1);
    grid->addLayout(buttons, 1, 0, 1, 2);
}

void insert_named_anchor::ok() {
    // An empty name is inserted too: the anchor is there to be named later. A selection is wrapped.
    if (services_.documents.shown_document()) {
        // The selection is read before the insertion, because its text has to become part of the
        // markup that goes in.
        const std::string selection = services_.documents.text_editor().selected_text();
        insert_markup(services_.documents, hand_over(), build_named_anchor(text1_->text().toStdString(), selection));
    }
    // The dialog closes as accepted even when no document was shown and nothing was inserted.
    accept();
}

void register_named_anchor_dialog(dialog_interface& dialogs, std::function<small_insert_services()> services) {
    dialogs.register_dialog("insert_named_anchor",
                            [services = std::move(services)](QWidget* owner, const dialog_parameters&) {
                                // Calling services() here gives each new dialog the values current
                                // at its showing.
                                return new insert_named_anchor(services(), owner);
                            });
}

}  // namespace dravik
