#include "styles/css_list.h"

#include "shared/css_escape.h"
#include "styles/css_preview_markup.h"

namespace dravik {

std::vector<css_value_list> list_style_lists() {
    return {
        {"cmblist_style_type",
         {"disc", "circle", "square", "decimal", "lower-roman", "upper-roman", "lower-alpha", "upper-alpha", "none"}},
        {"cmblist_style_position", {"outside", "inside"}},
    };
}

std::string add_list_css(std::string rule, const css_list_fields& fields) {
    add_css_declaration(rule, "list-style-type", fields.type);
    add_css_declaration(rule, "list-style-position", fields.position);
    // The image declaration ends without a CR: what follows goes on the same line.
    if (!fields.image.empty()) add_css_declaration(rule, "list-style-image", css_url(fields.image), 0);
    return rule;
}

std::string list_preview_page(const css_list_fields& fields) {
    // The page ends with the list: it has no closing html tag.
    return std::string(css_preview_doctype) + "<html><ol" + css_style_attribute(add_list_css("", fields)) +
           "><li>First Line</li><li>Second Line</li><li>Third Line</li><li>Fourth Line</li><li>Fifth Line</li></ol>";
}

}  // namespace dravik
