/*
 * Holds the two event tables that the form builders offer, each entry a name and the explanation
 * shown for it. The ten mouse and key events are written once as constants and copied into both
 * tables, so their wording cannot differ between the lists. An entry's position matters as much as
 * its text, because `event_pieces` matches scripts to events by index.
 */
#include "builders/builder_events.h"

namespace dravik {

namespace {

// The explanations are shown as they have always read, double blanks and trailing blank included.
constexpr event_entry onclick{"onclick", "The onclick event occurs when the mouse button  is clicked over an element."};
constexpr event_entry ondblclick{"ondblclick",
                                 "The ondblclick event occurs when the mouse button  is double clicked over an element."};
constexpr event_entry onmousedown{"onmousedown",
                                  "The onmousedown event occurs when the mouse button is pressed over an element."};
constexpr event_entry onmouseup{"onmouseup",
                                "The onmouseup event occurs when the mouse button is released over an element. "};
constexpr event_entry onmouseover{"onmouseover", "The onmouseover event occurs when the mouse is moved onto an element."};
constexpr event_entry onmousemove{"onmousemove",
                                  "The onmousemove event occurs when the mouse is moved while it is over an element."};
constexpr event_entry onmouseout{"onmouseout",
                                 "The onmouseout event occurs when the mouse is moved away from an element."};
constexpr event_entry onkeypress{"onkeypress",
                                 "The onkeypress event occurs when a key is pressed and released over an element."};
constexpr event_entry onkeydown{"onkeydown", "The onkeydown event occurs when a key is pressed down over an element."};
constexpr event_entry onkeyup{"onkeyup", "The onkeyup event occurs when a key is released over an element."};

}  // namespace

// The form's own two events come first, which puts onclick at index 2 and onkeyup at index 11.
// Reordering the entries would attach scripts stored by position to other events. The length is
// part of the type declared in the header, so both places change together.
const std::array<event_entry, 12> form_events{{
    {"onsubmit", "The onsubmit event occurs when a form is submitted."},
    {"onreset", "The onreset event occurs when a form is reset."},
    onclick, ondblclick, onmousedown, onmouseup, onmouseover, onmousemove, onmouseout, onkeypress, onkeydown, onkeyup,
}};

// Four focus and value events precede the shared ten, so onclick sits at index 4 here, not 2 as in
// the form's list; an index is only meaningful together with its table. The 14 entries fill every
// slot `event_pieces` writes, and a fifteenth would be listed without ever reaching the tag.
const std::array<event_entry, 14> control_events{{
    {"onfocus",
     "The onfocus event occurs when an element receives focus either by the mouse or by tabbing navigation."},
    {"onblur", "The onblur event occurs when an element loses focus either by the mouse  or by tabbing navigation."},
    {"onselect", "The onselect event occurs when a user selects some text in a text field."},
    {"onchange",
     "The onchange event occurs when a control loses the input focus and its value has been modified since gaining "
     "focus."},
    onclick, ondblclick, onmousedown, onmouseup, onmouseover, onmousemove, onmouseout, onkeypress, onkeydown, onkeyup,
}};

}  // namespace dravik
