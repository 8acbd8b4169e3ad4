// The Positioning page of the "Insert CSS" dialog as plain values: the four offsets, overflow,
// vertical alignment and stacking order, and the declarations they give. The page has no preview.
#pragma once

#include <string>
#include <vector>

#include "styles/css_declarations.h"

namespace dravik {

struct positioning_fields {
    css_length_field top;
    css_length_field bottom;
    css_length_field left;
    css_length_field right;
    std::string overflow;
    css_length_field vertical_align;
    std::string z_index;
};

// The value lists of the page's combos.
std::vector<css_value_list> positioning_lists();

// The declarations in the order bottom, top, left, right, overflow, vertical-align, z-index,
// appended to `rule`.
std::string add_positioning_css(std::string rule, const positioning_fields& fields);

}  // namespace dravik
