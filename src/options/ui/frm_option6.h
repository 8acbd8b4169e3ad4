// The Shortcuts page of the options dialog: a menu header, one of its commands, and the modifier
// and key of that command's shortcut, kept in the dialog's shortcut copy.
#pragma once

#include <QWidget>

#include "options/ui/options_page_services.h"

class QComboBox;
class QListWidget;

namespace dravik {

class frm_option6 : public QWidget {
    Q_OBJECT
public:
    // Loads the shortcut copy afresh from the file.
    frm_option6(QWidget* parent, const options_page_services& services);

    void list_header_items(const QString& header);
    void show_item_shortcut(const QString& item);
    void store_item_shortcut(const QString& item);

private:
    std::string selected_header() const;

    options_page_services services_;
    QListWidget* lst_header_;
    QListWidget* lst_item_;
    QComboBox* cmb_keymask_;
    QComboBox* cmb_key_;
};

}  // namespace dravik
