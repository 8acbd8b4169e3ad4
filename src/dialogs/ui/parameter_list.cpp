/*
 * Keeps the parameters in the tree widget itself, with no second list beside it: column 0 holds
 * the name, column 1 the value. Add and Edit ask the parameter editor for a pair and write it into
 * a row, Remove deletes the selected row, and rows() reads the cells back from top to bottom when
 * a caller wants the result.
 */
#include "dialogs/ui/parameter_list.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/ui/ins_applet_parameter.h"

namespace dravik {

namespace {

QPushButton* button(QWidget* parent, const char* caption, const char* name) {
    auto* made = new QPushButton(QString::fromUtf8(caption), parent);
    made->setObjectName(QString::fromUtf8(name));
    return made;
}

// Used for new and edited rows alike; the column order has to match the one rows() and edit() read
// back.
void show_row(QTreeWidgetItem& row, const object_parameter& parameter) {
    row.setText(0, QString::fromStdString(parameter.name));
    row.setText(1, QString::fromStdString(parameter.value));
}

}  // namespace

// The look is copied but the hand-over values are kept by reference, so they must outlive this
// group.
parameter_list::parameter_list(const dialog_look& look, hand_over_values& hand_over, QWidget* parent)
    : QGroupBox(QStringLiteral("Parameters"), parent), look_(look), hand_over_(hand_over) {
    setObjectName(QStringLiteral("Frame2"));
    lv_parameters_ = new QTreeWidget(this);
    lv_parameters_->setObjectName(QStringLiteral("lv_parameters"));
    lv_parameters_->setAccessibleName(QStringLiteral("Parameters"));
    lv_parameters_->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
    lv_parameters_->setRootIsDecorated(false);
    lv_parameters_->setSelectionMode(QAbstractItemView::SingleSelection);
    lv_parameters_->setMinimumSize(280, 110);
    auto* add_button = button(this, "Add", "cmd_parameter_add");
    auto* edit_button = button(this, "Edit", "cmd_parameter_edit");
    auto* remove_button = button(this, "Remove", "cmd_parameter_remove");

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(add_button);
    buttons->addWidget(edit_button);
    buttons->addWidget(remove_button);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lv_parameters_, 1);
    layout->addLayout(buttons);

    connect(add_button, &QPushButton::clicked, this, [this] { add(); });
    connect(edit_button, &QPushButton::clicked, this, [this] { edit(); });
    connect(remove_button, &QPushButton::clicked, this, [this] { remove(); });
    // The item that the signal carries is dropped: edit() works on the selected row, which a
    // double-click has already selected.
    connect(lv_parameters_, &QTreeWidget::itemDoubleClicked, this, [this] { edit(); });
}

std::vector<object_parameter> parameter_list::rows() const {
    std::vector<object_parameter> all;
    for (int r = 0; r < lv_parameters_->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* row = lv_parameters_->topLevelItem(r);
        all.push_back({row->text(0).toStdString(), row->text(1).toStdString()});
    }
    return all;
}

// The row is made after the editor has answered, so a cancelled editor leaves no blank line. Names
// are not compared with those already listed, so adding the same name twice gives two rows.
void parameter_list::add() {
    const auto answer = applet_parameter_editor({}, QStringLiteral("Add Parameter"), look_, hand_over_, window());
    if (!answer || answer->name.empty()) return;
    // Constructing the item with the tree as its parent appends it at the end and gives the tree
    // ownership.
    auto* row = new QTreeWidgetItem(lv_parameters_);
    show_row(*row, *answer);
}

void parameter_list::edit() {
    QTreeWidgetItem* row = selected_row();
    if (!row) return;
    const object_parameter shown{row->text(0).toStdString(), row->text(1).toStdString()};
    const auto answer = applet_parameter_editor(shown, QStringLiteral("Edit Parameter"), look_, hand_over_, window());
    if (!answer || answer->name.empty()) return;
    // The same item is rewritten, so an edited parameter keeps its place in the order.
    show_row(*row, *answer);
}

void parameter_list::remove() {
    // A deleted item leaves its list; with no row selected there is nothing to delete.
    delete selected_row();
}

// value(0) gives null when the selection is empty, which edit() and remove() rely on.
QTreeWidgetItem* parameter_list::selected_row() const { return lv_parameters_->selectedItems().value(0); }

}  // namespace dravik
