// The form wizards, registered with the dialog interface: "ins_form", which Form > Form shows, and
// "ins_form_obj", which the form element commands show on the node of their kind.
#pragma once

#include <functional>

#include "builders/ui/form_builder_services.h"
#include "commands/ui/dialog_interface.h"

namespace dravik {

// "ins_form_obj" takes "tvobj" (the node to select, 1 to 11) and "tvobj_Click" (show its page),
// in the caller's order.
void register_form_builder_dialogs(dialog_interface& dialogs, std::function<form_builder_services()> services);

}  // namespace dravik
