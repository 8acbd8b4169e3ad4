// How the frameset details page sets itself up for each layout: the captions of its frame tabs and
// their group boxes, and which sizes the user may set (every other size of a shown frame takes the
// remaining space and is locked).
#pragma once

#include <string>
#include <vector>

namespace dravik {

enum class size_kind { height, width };

struct size_group {
    size_kind kind;
    int frame;
    bool operator==(const size_group&) const = default;
};

struct details_setup {
    std::vector<std::string> tab_captions;    // one per shown frame
    std::vector<std::string> group_captions;  // the same frames' group boxes
    std::vector<size_group> editable;
    bool boxes_disabled = false;  // no remaining-space box of the page can be changed
};

// Null for a number outside 0..14: the page then sets up nothing.
const details_setup* find_details_setup(int layout);

}  // namespace dravik
