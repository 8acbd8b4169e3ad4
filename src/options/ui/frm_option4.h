// The Live Area page of the options dialog, which the page list does not offer: the live-area
// settings of the preview, shown and never stored.
#pragma once

#include <QWidget>

#include "options/ui/options_page_services.h"

namespace dravik {

class frm_option4 : public QWidget {
    Q_OBJECT
public:
    frm_option4(QWidget* parent, const options_page_services& services);
};

// The Transfer Time page, also not offered: four modem speeds, none chosen, nothing stored.
class frm_option5 : public QWidget {
    Q_OBJECT
public:
    frm_option5(QWidget* parent, const options_page_services& services);
};

}  // namespace dravik
