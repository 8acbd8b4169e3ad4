// The life of one page of a browser view, as one state with named transitions: a page is idle
// (blank, ready to read), reading the page asked for out of sight, shown in the view, leaving
// (on its way to the blank page after another took its place) or dead (its renderer ended). The
// engine's signals move it; a signal that means nothing in a state leaves it as it is.
#pragma once

#include <optional>
#include <string_view>

namespace dravik {

enum class page_state { idle, reading, shown, leaving, dead };

enum class page_signal {
    asked_to_read,   // the program loads the page it shows next into this one
    document_read,   // the new document at the address asked for has been read: it takes the view
    load_failed,     // the address asked for could not be loaded
    sent_away,       // another page took the view, or the page read is no longer wanted
    blank_landed,    // the blank page it was sent to has loaded
    renderer_ended,  // its renderer ended, asked to or not
    replaced,        // a new page with a renderer of its own stands in for the dead one
};

inline constexpr page_state all_page_states[] = {page_state::idle, page_state::reading, page_state::shown,
                                                  page_state::leaving, page_state::dead};
inline constexpr page_signal all_page_signals[] = {page_signal::asked_to_read, page_signal::document_read,
                                                    page_signal::load_failed,   page_signal::sent_away,
                                                    page_signal::blank_landed,  page_signal::renderer_ended,
                                                    page_signal::replaced};

// The state `signal` moves a page in `state` to; nothing when the signal means nothing there.
std::optional<page_state> next_page_state(page_state state, page_signal signal);

std::string_view page_state_name(page_state state);
std::string_view page_signal_name(page_signal signal);

}  // namespace dravik
