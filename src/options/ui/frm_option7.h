// The Custom Tags page of the options dialog: the custom tags of the dialog's copy, their start
// and end tags, New and Remove. It keeps its own light-blue look, not the dialog's.
#pragma once

#include <QWidget>

#include "options/custom_tags_page.h"
#include "options/ui/options_page_services.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace dravik {

class frm_option7 : public QWidget {
    Q_OBJECT
public:
    // Loads the custom-tag copy afresh from the file.
    frm_option7(QWidget* parent, const options_page_services& services);

private:
    void choose_line(QListWidgetItem* line);
    void store_typed(custom_tag_part part, const QString& typed);
    void add_tag();
    void remove_tag();
    // The selected line's entry number; none without a selected line or a whole-number count.
    std::optional<int> selected_count() const;

    options_page_services services_;
    QListWidget* lst_custom_tags_;
    QLineEdit* txt_start_;
    QLineEdit* txt_end_;
    QCheckBox* Check1_;
};

}  // namespace dravik
