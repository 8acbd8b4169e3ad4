// The one-line page-title box with its label "Title:": it shows the title of the shown page and
// writes a typed title into the page on Enter.
#pragma once

#include <QWidget>

#include "editor/open_documents.h"
#include "shell/screen_scaling.h"

class QLabel;
class QLineEdit;

namespace dravik {

class page_title_box : public QWidget {
    Q_OBJECT
public:
    // Takes over the documents' page-title hook and follows their editing-controls hook.
    page_title_box(open_documents& documents, QWidget* parent);

    QLineEdit& txt_pagetitle() { return *txt_pagetitle_; }

private:
    QLabel* label_;
    QLineEdit* txt_pagetitle_;
};

// The box's place: on the row of the caret label and the preview button below the document tabs,
// from the tabs' left edge up to a little before the button, no wider than a long title needs.
twips_rect page_title_place(const main_window_layout& places);

}  // namespace dravik
