// The form element wizard's markup: one input element of ten kinds, or a text area, from the
// fields of the kind's page, the common pages and the events.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "builders/attribute_pieces.h"
#include "shared/event_scripts.h"

namespace dravik {

// The kinds as the wizard's tree names them, in tree order; a kind's key is its name in lower case.
inline constexpr std::array<std::string_view, 11> form_element_kind_names{
    "Text", "Password", "Checkbox", "Radio", "Submit", "Reset", "File Selection Entry", "Hidden", "Image",
    "Button", "Textarea"};

// The fields of the page of the kind chosen, as typed; a kind reads only those its element has.
struct form_element_fields {
    std::string name;
    std::string value;
    std::string size;
    std::string max_length;
    std::string source;
    std::string alt;
    std::string align;
    std::string usemap;
    std::string rows;
    std::string cols;
    std::string content;  // a text area's initial text
    bool read_only = false;
    bool disabled = false;
    bool checked = false;
};

// The element for `kind` (a kind key): its own attributes in the kind's order, the common pieces,
// the events of the controls' list, and the closing; a text area's content goes between its tags
// with any "<" written as a reference. A kind none of the eleven gives "".
std::string calculate_form_html(std::string_view kind, const form_element_fields& fields,
                                const common_attribute_values& common, const event_scripts& actions);

// The Language box's entries: " Default" first, then the language codes in alphabetical order.
std::vector<std::string> form_element_languages();
// The Text Direction box's entries, in the order shown.
inline constexpr std::array<std::string_view, 3> form_element_directions{"Left to Right", "Right to Left",
                                                                         " Default"};

}  // namespace dravik
