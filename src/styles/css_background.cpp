/*
 * Supplies the combo entries for the background page and turns its fields into CSS text. The
 * preview runs the same declaration builder on an empty rule and puts the result in the body tag,
 * so preview and inserted rule cannot drift apart.
 */
#include "styles/css_background.h"

#include "shared/css_escape.h"
#include "styles/css_preview_markup.h"

namespace dravik {

std::vector<css_value_list> background_lists() {
    return {
        {"cmbbackgcolor", {"", "transparent", "inherit"}},
        {"cmbbackgimage", {"", "none", "inherit"}},
        {"cmbbackgrepeat", {"", "repeat", "repeat-x", "repeat-y", "no-repeat"}},
        {"cmbbackgattachment", {"", "scroll", "fixed"}},
        {"cmbbackgposx", {"", "right", "left", "center", "<Value>"}},
        {"cmbbackgposy", {"", "top", "bottom", "center", "<Value>"}},
        {"cmbbackgposxm", css_units()},
        {"cmbbackgposym", css_units()},
    };
}

// Takes the rule by value and returns the extended copy. An image of exactly "none" or "inherit"
// is written as a keyword; other non-empty text, even "None", is treated as an address and goes
// through css_url.
std::string add_background_css(std::string rule, const background_fields& fields) {
    add_css_declaration(rule, "background-attachment", fields.attachment);
    add_css_declaration(rule, "background-color", fields.color);
    // The image declaration ends without a CR: what follows goes on the same line.
    if (fields.image == "none" || fields.image == "inherit")
        add_css_declaration(rule, "background-image", fields.image, 0);
    else if (!fields.image.empty())
        add_css_declaration(rule, "background-image", css_url(fields.image), 0);
    add_css_declaration(rule, "background-repeat", fields.repeat);
    // Each value by its own keywords; the blank stands between them even when one is empty.
    const std::string x = css_keyword_or_length(fields.x, {"right", "left", "center"});
    const std::string y = css_keyword_or_length(fields.y, {"top", "bottom", "center"});
    // Tests the parts before joining, because two empty ones would still give a single blank. With
    // x "left" and y empty the value is "left " with its trailing blank.
    if (!x.empty() || !y.empty()) add_css_declaration(rule, "background-position", x + " " + y);
    return rule;
}

std::string background_preview_page(const background_fields& fields) {
    return std::string(css_preview_doctype) + "<html><body" + css_style_attribute(add_background_css("", fields)) +
           ">This is the preview for the desired background settings<br><br><br><br>The body tag of the webpage has "
           "the background properties you have specified.<br><br><br><br><br><br><br><br><br>This is the last line "
           "of the preview page.</body></html>";
}

}  // namespace dravik
