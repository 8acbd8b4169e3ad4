// The events lists of the form builders: the form's own, and the one every form control offers.
#pragma once

#include <array>

#include "builders/event_store.h"

namespace dravik {

// The form wizard's list, in list order.
extern const std::array<event_entry, 12> form_events;
// The list of the form element and option list wizards, in list order.
extern const std::array<event_entry, 14> control_events;

}  // namespace dravik
