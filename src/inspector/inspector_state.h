// What the tag tree and the property panel share between their events. The application owns one
// set; a test builds its own.
#pragma once

#include <cstdint>

namespace dravik {

struct inspector_state {
    // Set by every change of the editor's text; the tag tree rebuilds itself on its next click
    // and clears it.
    bool tag_tree_outdated = false;
    // The last row the latest fill of a known tag showed; -1 when that tag has no attributes.
    std::int32_t last_property_row = 0;
    // The scroll value at which the rows were last placed.
    std::int32_t prop_scroll_value = 0;
};

}  // namespace dravik
