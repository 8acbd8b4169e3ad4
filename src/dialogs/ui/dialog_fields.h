// The fields the insert dialogs are built from, made and read the same way in each.
#pragma once

#include <QComboBox>
#include <QLineEdit>

#include <string>

namespace dravik {

inline std::string text_of(const QLineEdit& box) { return box.text().toStdString(); }
inline std::string text_of(const QComboBox& box) { return box.currentText().toStdString(); }

inline QComboBox* editable_combo(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setEditable(true);
    // Enter in the box means OK, not "keep this text as a list entry".
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

inline QLineEdit* line_edit(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromUtf8(name));
    return box;
}

}  // namespace dravik
