// The Editor page's reading and writing of the EDITOR_PREF element of the preference copy: five
// colours the page shows and changes, switches written back as the page loads, the rest shown only.
#pragma once

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colour_value.h"

namespace dravik {

struct preference_colour_button {
    std::string_view caption;
    std::string_view button;     // the button's name
    std::string_view attribute;  // where its colour is kept
};

// The five colour buttons: three down the left column, then two down the right one.
const std::vector<preference_colour_button>& preference_colour_buttons();

// The first EDITOR_PREF element of the copy (null when there is none).
pugi::xml_node editor_pref_element(const pugi::xml_document& copy);

// The colour number kept in `attribute`; none when the attribute is missing or holds no whole
// number from 0 to 16777215.
std::optional<colour_value> read_preference_colour(const pugi::xml_document& copy, std::string_view attribute);

// Writes `value` as decimal text into an attribute that exists; a missing one is not added.
void write_preference_value(pugi::xml_document& copy, std::string_view attribute, const std::string& value);

// What the hidden controls hold, read from the other seven attributes ("" for a missing one; a
// switch outside 0 to 2 reads as 0, a value a check box cannot take).
struct editor_page_values {
    std::string font_name;
    std::string font_size;
    std::string background_picture;
    int autocomplete = 0;
    int autocomplete_explanation = 0;
    int autoindent = 0;
    int line_numbers = 0;
};

// Reads the values the page loads into its hidden controls and, as the three check boxes do when
// they take a value other than clear, writes those switches back. EDITBOX_LINE_NUMBERS is read only.
editor_page_values load_editor_page_values(pugi::xml_document& copy);

}  // namespace dravik
