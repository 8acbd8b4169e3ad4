/*
 * Shows a small dialog with a tag list, two radio buttons and a button pair, whose OK runs a
 * callback given by the caller. The constructor builds the controls, connects the buttons and
 * fills the list from the dictionary in services_; ok() later takes the callback from the same
 * member. Cancel goes straight to QDialog::reject, so the callback does not run.
 */
#include "styles/ui/frmprecss.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "shared/tag_dictionary.h"
#include "shared/ui/dialog_controls.h"
#include "platform/ui/plain_text.h"

namespace dravik {

// The argument is moved into services_ here, so the body has to read services_; the parameter's
// strings and callback may be empty by then.
frmprecss::frmprecss(precss_services services, QWidget* owner) : QDialog(owner), services_(std::move(services)) {
    setObjectName(QStringLiteral("frmprecss"));
    setWindowTitle(QStringLiteral("Insert CSS Style"));

    auto* lbltag = plain_text(new QLabel(QStringLiteral("Tag:"), this));
    lbltag->setObjectName(QStringLiteral("lbltag"));
    cmbtaglist_ = editable_combo(this, "cmbtaglist");
    cmbtaglist_->setMinimumWidth(220);
    cmbtaglist_->setMaxVisibleItems(20);
    auto* frinsert = new QGroupBox(this);
    frinsert->setObjectName(QStringLiteral("frinsert"));
    auto* into_document = new QRadioButton(QStringLiteral("Into this Document"), frinsert);
    into_document->setObjectName(QStringLiteral("Option1"));
    auto* separate_document = new QRadioButton(QStringLiteral("As a sepparate Document"), frinsert);
    separate_document->setObjectName(QStringLiteral("Option2"));
    auto* cmdok = push_button(this, "cmdok", QStringLiteral("&OK"));
    cmdok->setDefault(true);
    auto* cmdcancel = push_button(this, "cmdcancel", QStringLiteral("&Cancel"));

    auto* insert_rows = new QGridLayout(frinsert);
    insert_rows->addWidget(plain_text(new QLabel(QStringLiteral("Insert:"), frinsert)), 0, 0);
    insert_rows->addWidget(into_document, 0, 1);
    insert_rows->addWidget(separate_document, 1, 1);
    auto* grid = new QGridLayout(this);
    grid->addWidget(lbltag, 0, 0);
    grid->addWidget(cmbtaglist_, 0, 1);
    grid->addWidget(frinsert, 1, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdok);
    buttons->addWidget(cmdcancel);
    grid->addLayout(buttons, 2, 0, 1, 2);

    connect(cmdok, &QPushButton::clicked, this, [this] { ok(); });
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);

    // The load step: every name up to the first empty slot, the template markers included.
    for (const std::string& name : services_.tags.tag_names) {
        // With the names "a", "b", "" and "c" the list gets two entries: "c" lies behind the gap
        // and is not reached.
        if (name.empty()) break;
        cmbtaglist_->addItem(QString::fromStdString(name));
    }
    // Qt makes the first item added to an empty combo box the current one; -1 undoes that, so the
    // window opens with no tag chosen.
    cmbtaglist_->setCurrentIndex(-1);
    customize_form(*this, services_.look);
}

// The callback runs before accept() closes this window, while services_ is certainly still alive.
void frmprecss::ok() {
    services_.show_style_editor();
    accept();
}

}  // namespace dravik
