// Named controls as the insert dialogs make them: a control's name is its system name, which
// tests and the dialog's own lookups use.
#pragma once

class QComboBox;
class QLineEdit;
class QWidget;

namespace dravik {

// An editable drop-down box in which Enter means OK rather than "keep this text as an entry".
QComboBox* editable_combo(QWidget* parent, const char* name);
QLineEdit* line_edit(QWidget* parent, const char* name);

}  // namespace dravik
