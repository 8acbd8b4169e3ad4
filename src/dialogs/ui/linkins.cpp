/*
 * Serves three uses with one window, chosen by form_mode_: inserting a link element, answering an
 * address and text to a caller, and inserting a Flash block. The file and relative-to boxes feed
 * recompute_address(), which writes the address box, and ok() takes the URL from that box alone.
 * The mode has to be set after construction and before load() runs, since load() decides by it
 * whether to take the editor's selection and which fields to hide. ok() reads it once more, and
 * done() puts it back to the plain link.
 */
#include "dialogs/ui/linkins.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "commands/recordable_edit.h"
#include "dialogs/file_address_fields.h"
#include "dialogs/link_markup.h"
#include "dialogs/link_targets.h"
#include "editor/open_documents.h"
#include "shared/file_pickers.h"
#include "shared/hand_over_values.h"
#include "shared/selection_text.h"
#include "shared/ui/dialog_controls.h"
#include "shared/ui/selection_box_note.h"
#include "platform/ui/plain_text.h"

namespace dravik {

linkins::linkins(linkins_services services, QWidget* owner)
    : insert_dialog_frame(owner, services.look, services.hand_over, dialog_placement::centre_of_screen),
      services_(std::move(services)) {
    setObjectName(QStringLiteral("linkins"));
    setWindowTitle(QStringLiteral("Insert Link"));

    auto* grid = new QGridLayout(this);
    // The widgets placed further down start at grid row 3, which leaves rows 0 to 2 to these
    // address rows.
    address_rows_ = add_file_address_rows(*this, *grid, QStringLiteral("Link URL:"));
    // Its text until the load step picks its first entry; never an entry itself.
    address_rows_.relative_to->setEditText(QString::fromUtf8(relative_to_site_root));
    txtlinktxt_ = line_edit(this, "txtlinktxt");
    cmblinktarget_ = editable_combo(this, "cmblinktarget");
    description_label_ = plain_text(new QLabel(QStringLiteral("Description:"), this));
    target_label_ = plain_text(new QLabel(QStringLiteral("Target:"), this));

    frame2_ = new QGroupBox(QStringLiteral("Style:"), this);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    txtlinktitle_ = line_edit(frame2_, "txtlinktitle");
    txtlinkkey_ = line_edit(frame2_, "txtlinkkey");
    txtlinktabindex_ = line_edit(frame2_, "txtlinktabindex");
    auto* style = new QGridLayout(frame2_);
    style->addWidget(plain_text(new QLabel(QStringLiteral("Title:"), frame2_)), 0, 0);
    style->addWidget(txtlinktitle_, 0, 1, 1, 3);
    style->addWidget(plain_text(new QLabel(QStringLiteral("Access key:"), frame2_)), 1, 0);
    style->addWidget(txtlinkkey_, 1, 1);
    style->addWidget(plain_text(new QLabel(QStringLiteral("Tab index:"), frame2_)), 1, 2);
    style->addWidget(txtlinktabindex_, 1, 3);

    auto* buttons = ok_cancel_row([this] { ok(); });

    grid->addWidget(description_label_, 3, 0);
    grid->addWidget(txtlinktxt_, 3, 1, 1, 2);
    grid->addWidget(selection_box_note(*txtlinktxt_, &selection_), 4, 1, 1, 2);
    grid->addWidget(target_label_, 5, 0);
    grid->addWidget(cmblinktarget_, 5, 1);
    grid->addWidget(frame2_, 6, 0, 1, 3);
    grid->addLayout(buttons, 7, 0, 1, 3);

    // editTextChanged also fires when code changes the text, while activated fires only when the
    // user picks an entry. Code that sets the relative-to box must therefore call
    // recompute_address() itself, as load() does.
    connect(address_rows_.file, &QComboBox::editTextChanged, this, [this] { recompute_address(); });
    connect(address_rows_.relative_to, &QComboBox::activated, this, [this] { recompute_address(); });
    connect(address_rows_.browse, &QPushButton::clicked, this, [this] { browse(); });
}

void linkins::load() {
    for (const link_target& target : link_targets) cmblinktarget_->addItem(QString::fromUtf8(target.entry));
    // Adding the first item to an empty combo box makes it current, so the index and text are
    // cleared to open with no target chosen.
    cmblinktarget_->setCurrentIndex(-1);
    cmblinktarget_->setEditText(QString());
    address_rows_.relative_to->addItem(QString::fromUtf8(relative_to_document));
    address_rows_.relative_to->addItem(QString::fromUtf8(relative_to_as_is));
    // Choosing the first entry counts as a click on it.
    address_rows_.relative_to->setCurrentIndex(0);
    recompute_address();
    // The link goes in place of the selection, which stays its content while the box shows its text.
    if (form_mode_ == insert_link && services_.documents.shown_document()) {
        // In the other two modes selection_ stays empty, and the editor's selection plays no part
        // in what ok() builds.
        selection_ = services_.documents.text_editor().selected_text();
        txtlinktxt_->setText(QString::fromStdString(reading_text(selection_)));
    }
    // The Flash block is built from the address alone, so the fields ok() would not read are
    // hidden. Hiding the group box takes its three attribute boxes with it.
    if (form_mode_ == flash_insert) {
        const std::initializer_list<QWidget*> link_only{description_label_, txtlinktxt_, target_label_, cmblinktarget_,
                                                        frame2_};
        for (QWidget* field : link_only) field->hide();
    }
}

// The reset happens at closing, whatever the result. ok() has to finish its tests of form_mode_
// before it calls accept(), which leads here.
void linkins::done(int result) {
    form_mode_ = insert_link;
    insert_dialog_frame::done(result);
}

// When compute() gives no value the address box keeps what it has, including an address typed by
// hand.
void linkins::recompute_address() {
    const std::optional<computed_address> computed =
        address_rows_.compute(address_pair::link, services_.documents.shown_document());
    if (computed) address_rows_.address->setText(QString::fromStdString(computed->address));
}

void linkins::browse() {
    const std::string chosen = browse_html_file(services_.editdialog);
    if (chosen.empty()) return;
    // Setting the text already recomputes through editTextChanged, but not if the same path was
    // there before; the explicit call below covers that case.
    address_rows_.file->setEditText(QString::fromStdString(chosen));
    recompute_address();
}

void linkins::ok() {
    const std::string url = text_of(*address_rows_.address);
    // The picker leaves the document alone: its answer travels in last_inserted_text, for whoever
    // opened the dialog to read after it is accepted.
    if (form_mode_ == link_picker) {
        hand_over().last_inserted_text = build_link_picker_answer(url, text_of(*txtlinktxt_));
        accept();
        return;
    }
    // A mode other than 1 or 2 gives a link element, so an unknown number such as 7 acts like the
    // plain link dialog.
    const std::string markup =
        form_mode_ == flash_insert
            ? build_flash_block(url)
            : build_link_element({url, text_of(*txtlinktabindex_), text_of(*txtlinktitle_), text_of(*txtlinkkey_),
                                  text_of(*cmblinktarget_), text_of(*txtlinktxt_), selection_});
    // The document the dialog opened over is still shown: the dialog is modal.
    if (services_.documents.shown_document() && !markup.empty()) {
        insert_markup(services_.documents, hand_over(), markup);
        if (services_.show_editor) services_.show_editor();
    }
    // The dialog closes as accepted even when no document is shown or the markup came out empty
    // and nothing was inserted.
    accept();
}

void register_link_dialog(dialog_interface& dialogs, std::function<linkins_services()> services) {
    dialogs.register_dialog("linkins", [services = std::move(services)](QWidget* owner, const dialog_parameters& set) {
        auto* dialog = new linkins(services(), owner);
        for (const dialog_parameter& parameter : set) {
            if (parameter.name == "FORM_MODE") {
                bool number = false;
                const uint mode = QString::fromStdString(parameter.value).toUInt(&number);
                // The range is checked before the narrowing cast: "2" gives 2, while "300", which
                // the cast alone would turn into 44, gives 0. Text that is no unsigned number,
                // such as "x" or "-1", gives 0 as well.
                dialog->set_form_mode(static_cast<std::uint8_t>(number && mode <= 255 ? mode : uint(linkins::insert_link)));
            } else if (parameter.name == "caption") {
                dialog->setWindowTitle(QString::fromStdString(parameter.value));
            }
        }
        return dialog;
    });
}

}  // namespace dravik
