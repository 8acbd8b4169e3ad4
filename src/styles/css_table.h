// The Table page of the "Insert CSS" dialog as plain values: border collapsing and layout, and the
// declarations they give. The page has no preview.
#pragma once

#include <string>
#include <vector>

#include "styles/css_declarations.h"

namespace dravik {

struct table_fields {
    std::string collapse;
    std::string layout;
};

std::vector<css_value_list> table_lists();

// The collapse and layout declarations, each followed by an empty line, appended to `rule`.
std::string add_table_css(std::string rule, const table_fields& fields);

}  // namespace dravik
