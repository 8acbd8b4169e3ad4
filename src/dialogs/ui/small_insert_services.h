// What the small insert dialogs (named anchor, meta data, image placeholder) work with.
#pragma once

#include <functional>

#include "shared/ui/customize_form.h"

namespace dravik {

class open_documents;
struct hand_over_values;

struct small_insert_services {
    open_documents& documents;  // the shown document, whose selection the markup replaces
    hand_over_values& hand_over;
    dialog_look look;
    // The colour chooser, shown modally; true when a colour was chosen, which it leaves in the
    // hand-over values. Only the image placeholder asks for it.
    std::function<bool()> choose_colour = [] { return false; };
};

}  // namespace dravik
