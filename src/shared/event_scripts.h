// The scripts a dialog's events list keeps for the events of the element it builds: the
// application owns one set per dialog, so a script typed at one use is written again at the next.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dravik {

inline constexpr std::size_t event_slot_count = 15;

struct event_scripts {
    // Position i holds the script of the events list's entry i; an empty script writes nothing.
    std::array<std::string, event_slot_count> event_actions;
    // The event whose script the action box shows.
    std::int16_t current_event_index = 0;

    bool operator==(const event_scripts&) const = default;
};

// A click on entry `selected` of the events list: the action box's text is kept for the current
// event, `selected` becomes the current event, and the answer is its script for the box to show.
// `box_text` is nothing while the box shows no event's script yet (none chosen since the dialog
// opened): an empty box then would wipe the script kept at the current position. A position past
// the slots changes nothing and answers the box's text.
std::string select_event(event_scripts& scripts, std::size_t selected, std::optional<std::string_view> box_text);

}  // namespace dravik
