/*
 * Builds the lists and declarations for two table properties; an empty choice drops its
 * declaration together with both line ends.
 */
#include "styles/css_table.h"

namespace dravik {

std::vector<css_value_list> table_lists() {
    return {
        {"cmbtablebordercollapse", {"", "collapse", "separate"}},
        {"cmbtabletlayout", {"", "auto", "fixed"}},
    };
}

std::string add_table_css(std::string rule, const table_fields& fields) {
    add_css_declaration(rule, "border-collapse", fields.collapse, 2);
    add_css_declaration(rule, "table-layout", fields.layout, 2);
    return rule;
}

}  // namespace dravik
