// The "Parameters" group of the applet and component dialogs: rows of name and value in the order
// they were added, edited one at a time in the parameter editor.
#pragma once

#include <QGroupBox>

#include <vector>

#include "dialogs/object_markup.h"
#include "shared/ui/customize_form.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace dravik {

struct hand_over_values;

class parameter_list : public QGroupBox {
    Q_OBJECT
public:
    // `look` and `hand_over` go to the editor, which opens over this group's window.
    parameter_list(const dialog_look& look, hand_over_values& hand_over, QWidget* parent);

    std::vector<object_parameter> rows() const;

private:
    // An empty name coming back from the editor changes nothing, whatever the value.
    void add();
    void edit();
    void remove();
    QTreeWidgetItem* selected_row() const;

    dialog_look look_;
    hand_over_values& hand_over_;
    QTreeWidget* lv_parameters_;
};

}  // namespace dravik
