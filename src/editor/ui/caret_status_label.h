// The caret status `lblcoord` beside the document tabs: " Ln:<line> Col:<column>".
#pragma once

#include <QLabel>

namespace dravik {

class editor;

class caret_status_label : public QLabel {
    Q_OBJECT
public:
    explicit caret_status_label(QWidget* parent = nullptr);
    // Shows where the caret of `shown` stands now; the label keeps it until the next call.
    void show_caret_position(const editor& shown);
};

}  // namespace dravik
