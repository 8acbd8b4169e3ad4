// The two pickers the builders' Browse buttons open, made from the dialogs that serve as pickers.
#pragma once

#include <cstdint>
#include <functional>

#include "builders/ui/form_builder_services.h"

namespace dravik {

class dialog_interface;
struct insimg_services;

// The link dialog as a picker, through the dialog interface: a link dialog left open elsewhere is
// closed first so that it starts afresh, and only what it answers to this pick counts (an answer
// an earlier pick left in `last_inserted_text` does not).
address_picker link_address_picker(dialog_interface& dialogs, hand_over_values& hand_over);

// The image dialog as a picker in `form_mode`, only its Image tab showing: the chosen image's address.
address_picker image_address_picker(std::function<insimg_services()> services, std::int16_t form_mode);

}  // namespace dravik
