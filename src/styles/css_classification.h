// The Classification page of the "Insert CSS" dialog as plain values: clear, cursor, display,
// float, position and visibility, the declarations they give and the preview page that shows them
// on the sample picture between two sentences.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "styles/css_declarations.h"

namespace dravik {

struct classification_fields {
    std::string clear;
    std::string cursor;
    std::string display;
    std::string floating;
    std::string position;
    std::string visibility;
};

std::vector<css_value_list> classification_lists();

// The declarations in the order clear, cursor, display, float, position, visibility, each value
// as it stands, appended to `rule`.
std::string add_classification_css(std::string rule, const classification_fields& fields);

// The preview: the declarations on the sample picture of `program_folder`.
std::string classification_preview_page(const classification_fields& fields, std::string_view program_folder);

}  // namespace dravik
