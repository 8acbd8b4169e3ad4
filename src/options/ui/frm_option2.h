// The Editor page of the options dialog: five colour buttons that change the preference copy,
// and the hidden controls that show the copy's other values.
#pragma once

#include <QWidget>

#include "options/ui/options_page_services.h"

namespace dravik {

class frm_option2 : public QWidget {
    Q_OBJECT
public:
    frm_option2(QWidget* parent, const options_page_services& services);

private:
    void choose_colour(class colour_button& button, const std::string& attribute);

    options_page_services services_;
};

}  // namespace dravik
