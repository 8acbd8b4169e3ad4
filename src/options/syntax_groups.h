// The Syntax coloring page's view of the style copy: the fifteen groups it lists, what a chosen
// group shows, and the text colour it stores.
#pragma once

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colour_value.h"

namespace dravik {

// The fifteen group names, sorted without regard to letter case as the page's list shows them.
std::vector<std::string> syntax_group_names();

// The first `el` anywhere in the copy whose `type` text equals `group` exactly (null when none).
// The elements are compared one by one, so a name holding quotes cannot break the search.
pugi::xml_node find_syntax_group(const pugi::xml_document& copy, std::string_view group);

struct syntax_group_view {
    std::string text_color;  // the `textcolor` text as the file holds it
    colour_value colour;     // that text read as a colour code from black
    std::string applies_to;  // the tag names in file order, joined by ","
};

// What choosing `group` shows; none when the group or its `textcolor` is missing.
std::optional<syntax_group_view> view_syntax_group(const pugi::xml_document& copy, std::string_view group);

// Stores `colour` as "#RRGGBB" in the group's `textcolor`; answers false, storing nothing, when
// there is no such group or it has no `textcolor`.
bool store_syntax_group_colour(pugi::xml_document& copy, std::string_view group, colour_value colour);

// The text colour of "HTML Attribute Value" as a colour from black (black when there is none).
colour_value attribute_value_colour(const pugi::xml_document& copy);

}  // namespace dravik
