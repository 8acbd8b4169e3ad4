/*
 * Finds a syntax group in the style document and reads or replaces its text colour. Viewing and
 * storing share one search by the text of `type`, so both act on the same element. Colours are
 * held in the file as code text and converted on the way in and out. Changes stay in the document
 * passed in.
 */
#include "options/syntax_groups.h"

#include <algorithm>

#include "shared/ascii_case.h"
#include "shared/colour_codes.h"
#include "shared/xml_routines.h"

namespace dravik {

std::vector<std::string> syntax_group_names() {
    std::vector<std::string> names{
        "HTML Text",        "HTML Attribute Value", "HTML Form Tags",   "HTML Image Tags",
        "HTML Table Tags",  "HTML Font Tags",       "HTML Frame Tags",  "HTML Global Structure Tags",
        "HTML Heading Tags", "HTML List Tags",      "HTML Object Tags", "HTML Script Tags",
        "HTML Style Tags",  "HTML Text Tags",       "HTML All Other Tags",
    };
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return to_ascii_lower(a) < to_ascii_lower(b); });
    return names;
}

pugi::xml_node find_syntax_group(const pugi::xml_document& copy, std::string_view group) {
    for (const pugi::xpath_node& found : copy.select_nodes("//el"))
        if (xml_element_text(found.node().child("type")) == group) return found.node();
    return {};
}

std::optional<syntax_group_view> view_syntax_group(const pugi::xml_document& copy, std::string_view group) {
    const pugi::xml_node element = find_syntax_group(copy, group);
    // child() on a null node gives a null node, so the single test below covers both a missing
    // group and a missing `textcolor`.
    const pugi::xml_node text_color = element.child("textcolor");
    if (!text_color) return std::nullopt;
    syntax_group_view view{xml_element_text(text_color), 0, ""};
    view.colour = html_code_to_color(view.text_color);
    for (const pugi::xml_node tag : element.child("tags").children("tag")) {
        // The comma goes in only once there is text before it: tags "b" and "i" give "b,i", with
        // no comma at either end.
        if (!view.applies_to.empty()) view.applies_to += ',';
        view.applies_to += xml_element_text(tag);
    }
    return view;
}

bool store_syntax_group_colour(pugi::xml_document& copy, std::string_view group, colour_value colour) {
    pugi::xml_node text_color = find_syntax_group(copy, group).child("textcolor");
    if (!text_color) return false;
    // Replaces the element's text, and also works on an empty `textcolor`, where the text node is
    // created.
    text_color.text().set(color_to_html_code(colour).c_str());
    return true;
}

// A missing group and black both come back as 0, so a caller cannot tell them apart.
colour_value attribute_value_colour(const pugi::xml_document& copy) {
    const std::optional<syntax_group_view> view = view_syntax_group(copy, "HTML Attribute Value");
    return view ? view->colour : 0;
}

}  // namespace dravik
