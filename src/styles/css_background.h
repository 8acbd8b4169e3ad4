// The Background page of the "Insert CSS" dialog as plain values: colour, image, repetition,
// attachment and position, the declarations they give and the preview page that shows them on a
// page's body.
#pragma once

#include <string>
#include <vector>

#include "styles/css_declarations.h"

namespace dravik {

struct background_fields {
    std::string color;
    std::string image;
    std::string repeat;
    std::string attachment;
    css_length_field x;  // horizontal position
    css_length_field y;  // vertical position
};

// The value lists of the page's combos, in the order the load step fills them.
std::vector<css_value_list> background_lists();

// The declarations in the order attachment, colour, image, repeat, position, appended to `rule`.
std::string add_background_css(std::string rule, const background_fields& fields);

// The preview: the declarations on the body of a sample page.
std::string background_preview_page(const background_fields& fields);

}  // namespace dravik
