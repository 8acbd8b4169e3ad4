// The page-weight report's command on the main window: mnudocweight_click shows the report of
// the shown document without waiting.
#pragma once

#include <QPointer>

#include <functional>

#include "shell/command_registry.h"
#include "tools/ui/document_weight.h"

namespace dravik {

class document_weight_command {
public:
    document_weight_command(QWidget& main_window, std::function<document_weight_services()> services,
                            command_registry& commands);

    // A report still open comes forward with its earlier figures; otherwise a new one measures.
    void mnudocweight_click();
    document_weight* window() const { return window_.data(); }

private:
    QWidget& main_window_;
    std::function<document_weight_services()> services_;
    QPointer<document_weight> window_;
};

}  // namespace dravik
