/*
 * Fills the combos of six keyword properties, turns the chosen values into declarations and shows
 * them on a picture. Each value goes through add_css_declaration, so an empty field adds nothing
 * and a filled one ends with a single CR LF. The preview runs the same builder on an empty rule,
 * so a change to the builder shows in both.
 */
#include "styles/css_classification.h"

#include "styles/css_preview_markup.h"
#include "styles/css_sample_image.h"

namespace dravik {

std::vector<css_value_list> classification_lists() {
    return {
        {"cmbclclear", {"left", "right", "both", "none"}},
        {"cmbcldisplay",
         {"none", "inline", "block", "list-item", "run-in", "compact", "marker", "table", "inline-table",
          "table-row-group", "table-header-group", "table-footer-group", "table-row", "table-column-group",
          "table-column", "table-cell", "table-caption"}},
        {"cmbclfloat", {"left", "right", "none"}},
        {"cmbclposition", {"static", "relative", "absolute", "fixed"}},
        {"cmbclvisibility", {"visible", "hidden", "collapse"}},
        {"cmbclcursor",
         {"auto", "crosshair", "default", "pointer", "move", "e-resize", "ne-resize", "nw-resize", "n-resize",
          "se-resize", "sw-resize", "s-resize", "w-resize", "text", "wait", "help"}},
    };
}

// The rule is taken by value and handed back longer, so page builders can be chained. With only
// clear "left" and float "right" filled, it gains "clear:left;", CR LF, "float:right;", CR LF.
std::string add_classification_css(std::string rule, const classification_fields& fields) {
    add_css_declaration(rule, "clear", fields.clear);
    add_css_declaration(rule, "cursor", fields.cursor);
    add_css_declaration(rule, "display", fields.display);
    add_css_declaration(rule, "float", fields.floating);
    add_css_declaration(rule, "position", fields.position);
    add_css_declaration(rule, "visibility", fields.visibility);
    return rule;
}

std::string classification_preview_page(const classification_fields& fields, std::string_view program_folder) {
    // The style attribute brings its own leading space, so "<img" stands right in front of it.
    return std::string(css_preview_doctype) +
           "<html><body>The image does has the style properties you have specified.This is text that goes before the "
           "image.<img" +
           css_style_attribute(add_classification_css("", fields)) + " src=\"" +
           css_sample_image_address(program_folder) + "\">This is text that goes after the image.</body></html>";
}

}  // namespace dravik
