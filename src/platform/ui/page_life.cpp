#include "platform/ui/page_life.h"

namespace dravik {

std::optional<page_state> next_page_state(page_state state, page_signal signal) {
    // A renderer may end in any state but the one where it has ended already.
    if (signal == page_signal::renderer_ended) return state == page_state::dead ? std::nullopt : std::optional(page_state::dead);
    switch (state) {
        case page_state::idle:
            if (signal == page_signal::asked_to_read) return page_state::reading;
            break;
        case page_state::reading:
            // A newer page asked for replaces the one being read, in the same page.
            if (signal == page_signal::asked_to_read) return page_state::reading;
            if (signal == page_signal::document_read) return page_state::shown;
            if (signal == page_signal::load_failed || signal == page_signal::sent_away) return page_state::leaving;
            break;
        case page_state::shown:
            if (signal == page_signal::sent_away) return page_state::leaving;
            break;
        case page_state::leaving:
            // A page asked for meanwhile waits: loaded now, the blank page landing later would replace it.
            if (signal == page_signal::blank_landed) return page_state::idle;
            break;
        case page_state::dead:
            if (signal == page_signal::replaced) return page_state::idle;
            break;
    }
    return std::nullopt;
}

std::string_view page_state_name(page_state state) {
    switch (state) {
        case page_state::idle: return "idle";
        case page_state::reading: return "reading";
        case page_state::shown: return "shown";
        case page_state::leaving: return "leaving";
        case page_state::dead: return "dead";
    }
    return "";
}

std::string_view page_signal_name(page_signal signal) {
    switch (signal) {
        case page_signal::asked_to_read: return "asked_to_read";
        case page_signal::document_read: return "document_read";
        case page_signal::load_failed: return "load_failed";
        case page_signal::sent_away: return "sent_away";
        case page_signal::blank_landed: return "blank_landed";
        case page_signal::renderer_ended: return "renderer_ended";
        case page_signal::replaced: return "replaced";
    }
    return "";
}

}  // namespace dravik
