// The page-weight report ("document_weight"), registered with the dialog interface: it measures
// the shown document when it opens.
#pragma once

#include <functional>

#include "commands/ui/dialog_interface.h"
#include "tools/ui/document_weight.h"

namespace dravik {

class document_weight_command {
public:
    document_weight_command(std::function<document_weight_services()> services, dialog_interface& dialogs);

    // The open report, else null.
    document_weight* window() const { return qobject_cast<document_weight*>(dialogs_.open_window("document_weight")); }

private:
    std::function<document_weight_services()> services_;
    dialog_interface& dialogs_;
};

}  // namespace dravik
