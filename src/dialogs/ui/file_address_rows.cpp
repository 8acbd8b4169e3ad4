/*
 * Makes the shared file, address and "relative to" rows in a dialog's grid and turns their current
 * texts into a new address. add_file_address_rows() hands back plain pointers to widgets that the
 * dialog owns, so the struct must not be used after the dialog is gone. Nothing is connected here:
 * the calling dialog decides when to call compute() and what to do with its result.
 */
#include "dialogs/ui/file_address_rows.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>

#include "editor/code_window.h"
#include "shared/ui/dialog_controls.h"
#include "platform/ui/plain_text.h"

namespace dravik {

// A null `shown` is allowed: file name and site root then go in empty.
std::optional<computed_address> file_address_rows::compute(address_pair pair, const clscodewindow* shown) const {
    const std::string base = text_of(*relative_to);
    const std::string file_text = text_of(*file);
    const std::string address_text = text_of(*address);
    return compute_file_address(pair, {base, file_text, address_text,
                                       shown ? std::string_view(shown->FILENAME) : std::string_view(),
                                       shown ? std::string_view(shown->site_root) : std::string_view()});
}

file_address_rows add_file_address_rows(QWidget& dialog, QGridLayout& grid, const QString& address_caption) {
    // The initialisers follow the struct's member order: file, browse, address, relative_to.
    file_address_rows rows{editable_combo(&dialog, "cmd_filename"), push_button(&dialog, "cmdbrowse", QStringLiteral("&Browse")),
                           line_edit(&dialog, "txt_url"), editable_combo(&dialog, "cmblink_relativeto")};
    rows.file->setMinimumWidth(300);
    grid.addWidget(plain_text(new QLabel(QStringLiteral("Local file:"), &dialog)), 0, 0);
    grid.addWidget(rows.file, 0, 1);
    grid.addWidget(rows.browse, 0, 2);
    grid.addWidget(plain_text(new QLabel(address_caption, &dialog)), 1, 0);
    grid.addWidget(rows.address, 1, 1, 1, 2);
    grid.addWidget(plain_text(new QLabel(QStringLiteral("Link URL relative to:"), &dialog)), 2, 0);
    grid.addWidget(rows.relative_to, 2, 1);
    return rows;
}

}  // namespace dravik
