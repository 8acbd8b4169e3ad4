/*
 * Registers a factory that asks for fresh services at each opening; it captures this object, which
 * must therefore outlive any opening of the dialog.
 */
#include "tools/ui/document_weight_command.h"

namespace dravik {

document_weight_command::document_weight_command(std::function<document_weight_services()> services,
                                                 dialog_interface& dialogs)
    : services_(std::move(services)), dialogs_(dialogs) {
    dialogs.register_dialog("document_weight", [this](QWidget* owner, const dialog_parameters&) -> QWidget* {
        return new document_weight(services_(), owner);
    });
}

}  // namespace dravik
