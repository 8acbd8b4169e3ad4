// "Document Weight": the page-weight report of the shown document, worked out as it opens.
#pragma once

#include <QWidget>

#include <functional>

#include "editor/open_documents.h"
#include "platform/prompts.h"
#include "shared/ui/customize_form.h"

class QLabel;

namespace dravik {

struct document_weight_services {
    open_documents& documents;
    dravik::prompts& prompts;
    dialog_look look;
    // The shown document's text written as its file holds it; answers "" or why it failed.
    std::function<std::string(const std::string& path, std::string_view text)> write_page;
};

class document_weight : public QWidget {
    Q_OBJECT
public:
    // Asks, saves and measures before it is shown.
    document_weight(const document_weight_services& services, QWidget* parent);

    // A value box or label by its name ("Label10" … "Label13"), for tests.
    QString caption(const char* name) const;

private:
    void measure(const document_weight_services& services);
};

}  // namespace dravik
