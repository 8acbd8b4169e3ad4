// The rows a dialog that points at a local file begins with: the file with its Browse button, the
// address written into the page, and what that address is relative to.
#pragma once

#include <optional>

#include "dialogs/file_address_fields.h"

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

namespace dravik {

struct clscodewindow;

struct file_address_rows {
    QComboBox* file;         // "cmd_filename"
    QPushButton* browse;     // "cmdbrowse"
    QLineEdit* address;      // "txt_url"
    QComboBox* relative_to;  // "cmblink_relativeto"

    // The address box's new text, relative to `shown` (an unsaved page when no document is shown).
    std::optional<computed_address> compute(address_pair pair, const clscodewindow* shown) const;
};

// Makes the rows in rows 0 to 2 of `grid`, the address row captioned `address_caption`.
file_address_rows add_file_address_rows(QWidget& dialog, QGridLayout& grid, const QString& address_caption);

}  // namespace dravik
