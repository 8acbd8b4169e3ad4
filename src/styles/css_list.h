// The List page of the "Insert CSS" dialog as plain values: marker type, marker position and marker
// image, the declarations they give and the preview page that shows them on a five-item list.
#pragma once

#include <string>
#include <vector>

#include "styles/css_declarations.h"

namespace dravik {

struct css_list_fields {
    std::string type;
    std::string image;
    std::string position;
};

// The value lists of the page's combos; the image combo's list stays empty.
std::vector<css_value_list> list_style_lists();

// The declarations in the order type, position, image, appended to `rule`.
std::string add_list_css(std::string rule, const css_list_fields& fields);

// The preview: the declarations on an ordered list of five items.
std::string list_preview_page(const css_list_fields& fields);

}  // namespace dravik
