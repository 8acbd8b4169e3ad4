// What a typed dot does to the completion list and its explanation box, as plain values: the
// member sources change these, and the list widget shows them.
#pragma once

#include <string>
#include <vector>

namespace dravik {

struct member_list_state {
    std::vector<std::string> items;  // the list's items in order; each carries its text only
    bool visible = false;            // the list is shown (no source hides it)
    bool focused = false;            // a source gave the list the keyboard focus
    std::string explanation;         // the explanation box's text
    // The completion state: 0 after members of a script object from the data file, 1 after
    // document-object members (a member chain may go on from there).
    int autocomplete_mode = 0;
    // One explanation per item of the last list filled from a data file, in list order; a list
    // from the built-in tables leaves them as they were.
    std::vector<std::string> member_explanations;
};

}  // namespace dravik
