#include "shared/event_scripts.h"

namespace dravik {

std::string select_event(event_scripts& scripts, std::size_t selected, std::optional<std::string_view> box_text) {
    if (selected >= event_slot_count) return std::string(box_text.value_or(""));
    const auto current = static_cast<std::size_t>(scripts.current_event_index);
    if (box_text && current < event_slot_count) scripts.event_actions[current] = std::string(*box_text);
    scripts.current_event_index = static_cast<std::int16_t>(selected);
    return scripts.event_actions[selected];
}

}  // namespace dravik
