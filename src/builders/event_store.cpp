#include "builders/event_store.h"

namespace dravik {

event_store make_event_store(std::span<const event_entry> events) {
    event_store store;
    for (std::size_t i = 0; i < events.size() && i < event_slot_count; ++i)
        store.explanations[i] = std::string(events[i].explanation);
    return store;
}

std::optional<event_shown> select_event_entry(event_store& store, std::optional<std::size_t> selected,
                                              std::string_view box_text) {
    if (!selected || *selected >= event_slot_count) return std::nullopt;
    // The box always belongs to an event here, from the first entry on, so its text is always kept.
    std::string action = select_event(store.actions, *selected, box_text);
    return event_shown{store.explanations[*selected], std::move(action)};
}

}  // namespace dravik
