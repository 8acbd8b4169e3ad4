// Named controls as the insert dialogs make and read them: a control's name is its system name, which
// tests and the dialog's own lookups use.
#pragma once

#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

namespace dravik {

// An editable drop-down box in which Enter means OK rather than "keep this text as an entry".
QComboBox* editable_combo(QWidget* parent, const char* name);
QLineEdit* line_edit(QWidget* parent, const char* name, int minimum_width = 0);
QPushButton* push_button(QWidget* parent, const char* name, const QString& caption);
QCheckBox* check_box(QWidget* parent, const char* name, const QString& caption);
QGroupBox* group_box(QWidget* parent, const char* name);

// What a box holds, as the markup builders take it.
std::string text_of(const QLineEdit& box);
std::string text_of(const QComboBox& box);

}  // namespace dravik
