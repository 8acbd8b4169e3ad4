// The events page behind a builder dialog: the events its list offers with their explanations,
// the script typed for each, and the step that runs when an event is chosen or the action box is
// left.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shared/event_scripts.h"

namespace dravik {

// One entry of an events list: the attribute name it writes and the text shown when it is chosen.
struct event_entry {
    std::string_view name;
    std::string_view explanation;
};

struct event_store {
    // Slot i holds the explanation of list entry i; slots past the list stay empty.
    std::array<std::string, event_slot_count> explanations;
    // The scripts, one slot per list entry, and the slot the action box belongs to.
    event_scripts actions;
};

// A fresh store for a dialog whose list holds `events` (at most 14): their explanations, no
// scripts, the action box belonging to the first entry.
event_store make_event_store(std::span<const event_entry> events);

// What the page shows once an event is chosen.
struct event_shown {
    std::string explanation;
    std::string action;
};

// The list's selection `selected` (nothing: no entry selected) with the action box holding
// `box_text`: the box's text is kept for the event the box belonged to, and then the chosen
// event's script is shown and the box belongs to it. Text typed before any event was chosen thus
// goes to the first entry. Nothing selected changes nothing and shows nothing.
std::optional<event_shown> select_event_entry(event_store& store, std::optional<std::size_t> selected,
                                              std::string_view box_text);

}  // namespace dravik
