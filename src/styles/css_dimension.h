// The Dimension page of the "Insert CSS" dialog as plain values: height, width and line height with
// their units, the declarations they give and the preview page that shows the size on the sample
// picture and the line height on three lines of text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "styles/css_declarations.h"

namespace dravik {

struct dimension_fields {
    css_length_field height;
    css_length_field width;
    css_length_field line_height;
};

std::vector<css_value_list> dimension_lists();

// The height and width declarations, then the line-height declaration, appended to `rule`.
std::string add_dimension_css(std::string rule, const dimension_fields& fields);

// The preview: height and width on the sample picture of `program_folder`, the line height on a
// block of three lines.
std::string dimension_preview_page(const dimension_fields& fields, std::string_view program_folder);

}  // namespace dravik
