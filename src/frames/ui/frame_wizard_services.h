// What the frame wizard's windows work with.
#pragma once

#include "shared/ui/customize_form.h"

namespace dravik {

class dialog_interface;
class open_documents;
struct hand_over_values;

struct frame_wizard_services {
    open_documents& documents;  // the shown document takes the frameset
    hand_over_values& hand_over;
    dialog_interface& dialogs;  // the link picker, for a frame's source
    dialog_look look;
};

}  // namespace dravik
