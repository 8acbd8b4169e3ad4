// The File Information window ("Document Information"): a modeless tool window beside the main
// window with the shown document's file dates, name, status, size, encoding and counts.
#pragma once

#include <QWidget>

#include "editor/document_information.h"
#include "shared/ui/customize_form.h"

class QLineEdit;

namespace dravik {

class frm_doc_info : public QWidget {
    Q_OBJECT
public:
    frm_doc_info(QWidget* parent, const dialog_look& look);

    // Shows `info`. Without dates the date boxes are emptied, so they never show another
    // document's dates.
    void fill(const document_information& info);

    // The text of a box by its name ("txt_filename", "txt_status" …), for tests.
    QString box_text(const char* name) const;

private:
    QLineEdit* box(const char* name) const;
};

}  // namespace dravik
