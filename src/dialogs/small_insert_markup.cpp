/*
 * Builds the markup of three insert dialogs as plain strings. The values typed pass through one
 * helper that quotes and escapes them, and no function here edits a page: plan_meta_insertion only
 * answers a place and a text.
 */
#include "dialogs/small_insert_markup.h"

#include "shared/attribute_escape.h"
#include "shared/css_escape.h"
#include "shared/head_insertion.h"
#include "shared/markup_scan.h"

namespace dravik {

namespace {

// Starts with a space, so calls can be chained straight after a tag name or another attribute.
std::string attribute(std::string_view name, std::string_view value) {
    // Appended piece by piece: GCC 12 at -O2 takes a literal put in front of a string for a possible overflow.
    std::string text(1, ' ');
    text.append(name).append("=\"").append(escape_attribute_value(value)).append("\"");
    return text;
}

}  // namespace

std::string build_named_anchor(std::string_view name, std::string_view selection) {
    std::string anchor = "<a" + attribute("name", name) + ">";
    // The selection is markup already; escaping it would show its tags as text.
    anchor.append(selection).append("</a>");
    return anchor;
}

std::string build_meta_element(std::string_view name, std::string_view content) {
    return "<meta" + attribute("name", name) + attribute("content", content) + ">\r\n";
}

meta_insertion plan_meta_insertion(std::string_view text, std::string_view meta_element) {
    // The place is an offset into this very text and no longer holds once the text changes.
    return {head_insertion_point(text), std::string(meta_element)};
}

std::string build_image_placeholder(const placeholder_fields& fields) {
    std::string markup = "<img src=\"\"" + attribute("width", fields.width) + attribute("height", fields.height) +
                         attribute("name", fields.name);
    if (!fields.alt.empty()) markup += attribute("alt", fields.alt);
    // Escaped for CSS first and for the attribute second, because a browser undoes them in the
    // opposite order.
    if (!fields.bgcolor.empty()) markup += attribute("style", "background-color: " + escape_css_value(fields.bgcolor));
    markup += ">";
    return markup;
}

}  // namespace dravik
