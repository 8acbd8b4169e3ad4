// The Border page of the "Insert CSS" dialog as plain values: the style, width and colour of each
// side, the declarations they give and the preview page that shows them on a paragraph.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "styles/css_declarations.h"

namespace dravik {

// The hint under the page's groups.
inline constexpr const char* border_hint_text = "Hint: Define the style of the border first because of  older browsers.";

struct border_fields {
    // Top, bottom, left, right, as the page lists them.
    std::array<css_length_field, 4> widths;
    std::array<std::string, 4> colors;
    std::array<std::string, 4> styles;
};

// The value lists of the page's combos, in the order the load step fills them.
std::vector<css_value_list> border_lists();

// All widths, then all colours, then all styles, each group in the side order bottom, top, left,
// right, appended to `rule`.
std::string add_border_css(std::string rule, const border_fields& fields);

// The preview: the declarations on a paragraph of two lines.
std::string border_preview_page(const border_fields& fields);

}  // namespace dravik
