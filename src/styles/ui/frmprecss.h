// The small window in front of the "Insert CSS" dialog ("Insert CSS Style"): a tag list and a choice
// of where to insert, which nothing reads; its OK opens the style editor in its starting state.
#pragma once

#include <QDialog>

#include <functional>

#include "shared/ui/customize_form.h"

class QComboBox;

namespace dravik {

class tag_dictionary;

struct precss_services {
    const tag_dictionary& tags;
    dialog_look look;
    // Shows the style editor without waiting for it.
    std::function<void()> show_style_editor;
};

class frmprecss : public QDialog {
    Q_OBJECT
public:
    frmprecss(precss_services services, QWidget* owner);

private:
    void ok();

    precss_services services_;
    QComboBox* cmbtaglist_ = nullptr;
};

}  // namespace dravik
