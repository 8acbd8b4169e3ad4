/*
 * Builds the lists, declarations and preview for the font properties. Only the size is handled as
 * a length with a unit; the other four are written as plain values, and each empty field is left
 * out. The preview styles a paragraph with the output of the rule's own builder.
 */
#include "styles/css_font.h"

#include "styles/css_preview_markup.h"

namespace dravik {

std::vector<css_value_list> font_lists() {
    return {
        {"cmbfontfstyle", {"", "normal", "italic", "oblique"}},
        {"cmbfontfvariant", {"", "normal", "small-caps"}},
        {"cmbfontweight",
         {"", "normal", "bold", "bolder", "lighter", "100", "200", "300", "400", "500", "600", "700", "800", "900"}},
        {"cmbfontsize", {"", "xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large", "larger", "smaller",
                         "<Percentage>", "<Length>"}},
        {"cmbfontlength", css_units()},
    };
}

std::string add_font_css(std::string rule, const font_fields& fields) {
    add_css_declaration(rule, "font-family", fields.family);
    // A size keyword such as "large" ignores the unit combo, while "12" with its unit untouched
    // becomes "12px".
    add_css_length(rule, "font-size", fields.size,
                   {"xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large", "larger", "smaller"});
    // The weight must not go through add_css_length: "700" is a complete value, and that route
    // would make it a length.
    add_css_declaration(rule, "font-weight", fields.weight);
    add_css_declaration(rule, "font-variant", fields.variant);
    add_css_declaration(rule, "font-style", fields.style);
    return rule;
}

std::string font_preview_page(const font_fields& fields) {
    return std::string(css_preview_doctype) + "<html><body><p" + css_style_attribute(add_font_css("", fields)) +
           ">This preview uses a paragraph tag.<br>This is the second row of the preview text</p></body></html>";
}

}  // namespace dravik
