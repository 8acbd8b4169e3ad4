// The Font page of the "Insert CSS" dialog as plain values: family, size with its unit, weight,
// variant and style, the declarations they give and the preview page that shows them on a
// paragraph.
#pragma once

#include <string>
#include <vector>

#include "styles/css_declarations.h"

namespace dravik {

struct font_fields {
    std::string family;
    css_length_field size;
    std::string weight;
    std::string variant;
    std::string style;
};

// The value lists of the page's combos but the family list, which holds the screen's fonts.
std::vector<css_value_list> font_lists();

// The declarations in the order family, size, weight, variant, style, appended to `rule`.
std::string add_font_css(std::string rule, const font_fields& fields);

// The preview: the declarations on a paragraph of two lines.
std::string font_preview_page(const font_fields& fields);

}  // namespace dravik
