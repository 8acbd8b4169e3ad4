// The Box page of the "Insert CSS" dialog as plain values: its four margins and four paddings, the
// declarations they give and the preview page that shows them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "styles/css_declarations.h"

namespace dravik {

struct box_fields {
    // Top, bottom, left, right, as the page lists them.
    std::array<css_length_field, 4> margins;
    std::array<css_length_field, 4> paddings;
};

// The value lists of the page's combos, in the order the load step fills them.
std::vector<css_value_list> box_lists();

// The margin declarations, then the padding declarations, appended to `rule`.
std::string add_box_css(std::string rule, const box_fields& fields);

// The preview: the margins on a paragraph, the paddings on the first cell of a table.
std::string box_preview_page(const box_fields& fields);

}  // namespace dravik
