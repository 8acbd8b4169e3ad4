/*
 * Wraps declarations in a style attribute whose leading space lets it directly follow a tag name.
 */
#include "styles/css_preview_markup.h"

#include "shared/attribute_escape.h"

namespace dravik {

std::string css_style_attribute(std::string_view declarations) {
    return " style=\"" + escape_attribute_value(declarations) + "\"";
}

}  // namespace dravik
