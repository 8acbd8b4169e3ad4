/*
 * Lets the user type a class ID or pick one from a table of registered components, and answers
 * with an object element. load() fills the table, and a click copies the row's ID into the text
 * box. The text box is the one source ok() reads the ID from, so typed and picked IDs take the
 * same path. The element is left in the hand-over values and no document is touched here.
 */
#include "dialogs/ui/frm_controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "dialogs/object_markup.h"
#include "dialogs/ui/parameter_list.h"
#include "shared/hand_over_values.h"
#include "shared/ui/dialog_controls.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// The column that holds a row's class ID.
constexpr int guid_column = 1;

}  // namespace

// The base class is initialised first, so it reads `services` before the move into services_
// empties it. The body must use services_ only.
frmControls::frmControls(frm_controls_services services, QWidget* owner)
    : insert_dialog_frame(owner, services.look, services.hand_over, dialog_placement::centre_of_owner),
      services_(std::move(services)) {
    setObjectName(QStringLiteral("frmControls"));
    setWindowTitle(QStringLiteral("Insert Activex Component"));

    txtclsid_ = line_edit(this, "txtclsid");
    lvwControls_ = new QTreeWidget(this);
    lvwControls_->setObjectName(QStringLiteral("lvwControls"));
    lvwControls_->setAccessibleName(QStringLiteral("Installed controls"));
    lvwControls_->setHeaderLabels({QStringLiteral("Control Name"), QStringLiteral("GUID"), QStringLiteral("File"),
                                   QStringLiteral("ProgID"), QStringLiteral("TypeLib GUID")});
    lvwControls_->setRootIsDecorated(false);
    lvwControls_->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwControls_->setMinimumSize(900, 220);
    // Room for a name, a class ID in braces, a path and a ProgID; the type library takes the rest.
    const int widths[] = {150, 270, 220, 130};
    // Four widths serve five columns: they add up to 770 of the 900 minimum, and the last column
    // stretches over what is left.
    for (int c = 0; c < 4; ++c) lvwControls_->setColumnWidth(c, widths[c]);
    parameters_ = new parameter_list(services_.look, services_.hand_over, this);

    auto* buttons = ok_cancel_row([this] { ok(); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(plain_text(new QLabel(QStringLiteral("CLASSID:"), this)), 0, 0);
    grid->addWidget(txtclsid_, 0, 1);
    grid->addWidget(lvwControls_, 1, 0, 1, 2);
    grid->addWidget(parameters_, 2, 0, 1, 2);
    grid->addLayout(buttons, 3, 0, 1, 2);

    connect(lvwControls_, &QTreeWidget::itemClicked, this, [this] { take_listed_class_id(); });
    connect(lvwControls_, &QTreeWidget::itemDoubleClicked, this, [this] {
        // A double click can leave no row selected. Going on to ok() would then insert whatever ID
        // the box held before.
        if (lvwControls_->selectedItems().isEmpty()) return;
        take_listed_class_id();
        ok();
    });
}

void frmControls::load() {
    // Rows are added without clearing the table, so a second call on the same dialog would list
    // the components twice.
    for (const registered_control& control : services_.registered_controls()) {
        auto* row = new QTreeWidgetItem(lvwControls_);
        // This order must match the header labels, and the class ID must stay at index 1, where
        // guid_column looks for it.
        const std::string* columns[] = {&control.control_name, &control.class_id, &control.server_file,
                                        &control.prog_id, &control.typelib_id};
        for (int c = 0; c < 5; ++c) row->setText(c, QString::fromStdString(*columns[c]));
    }
}

void frmControls::take_listed_class_id() {
    // value(0) gives null for an empty selection, and the box then keeps its text.
    const QTreeWidgetItem* row = lvwControls_->selectedItems().value(0);
    if (row) txtclsid_->setText(row->text(guid_column));
}

void frmControls::ok() {
    const std::optional<std::string> class_id = component_class_id(text_of(*txtclsid_));
    if (!class_id) {
        services_.asker.show(no_class_id_text, message_icon::error);
        // The dialog stays open with its entries, so the user can correct the ID and press OK
        // again.
        return;
    }
    hand_over().last_inserted_text = build_component_element(*class_id, parameters_->rows());
    accept();
}

void register_component_dialog(dialog_interface& dialogs, std::function<frm_controls_services()> services) {
    dialogs.register_dialog("frmControls", [services = std::move(services)](QWidget* owner, const dialog_parameters&) {
        return new frmControls(services(), owner);
    });
}

}  // namespace dravik
