/*
 * Builds Qt controls with an object name set, and reads their text back as UTF-8. Each control is
 * created as a child of the given parent, which deletes it along with itself; with a null parent
 * the caller has to.
 */
#include "shared/ui/dialog_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace dravik {

QComboBox* editable_combo(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QLineEdit* line_edit(QWidget* parent, const char* name, int minimum_width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromUtf8(name));
    // Zero, the default, or a negative width leaves the minimum width as Qt sets it.
    if (minimum_width > 0) box->setMinimumWidth(minimum_width);
    return box;
}

QPushButton* push_button(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromUtf8(name));
    return button;
}

QCheckBox* check_box(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromUtf8(name));
    return box;
}

QGroupBox* group_box(QWidget* parent, const char* name) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(QString::fromUtf8(name));
    return box;
}

std::string text_of(const QLineEdit& box) { return box.text().toStdString(); }
// For an editable box this is the text in its edit field, which need not match an entry of the
// list.
std::string text_of(const QComboBox& box) { return box.currentText().toStdString(); }

}  // namespace dravik
