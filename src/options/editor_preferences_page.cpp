/*
 * Reads and changes attributes of the EDITOR_PREF element in a preference copy held in memory.
 * Every access goes through preference_attribute, where a missing element and a missing attribute
 * look the same: texts read as "", numbers as none, and writes do nothing. Loading the page values
 * is not a pure read, since it can write three switches back into the copy.
 */
#include "options/editor_preferences_page.h"

#include "shell/whole_number.h"

namespace dravik {

const std::vector<preference_colour_button>& preference_colour_buttons() {
    static const std::vector<preference_colour_button> buttons{
        {"Editor form backcolor:", "cmd_editorformbackcolor", "EDITFORM_BACKCOLOR"},
        {"Editor backcolor:", "cmd_editorbackcolor", "EDITBOX_BACKCOLOR"},
        {"Lines gutter backcolor:", "cmd_gutter_color", "EDITBOX_GUTTER_BACKCOLOR"},
        {"Autocomplete box  backcolor:", "cmd_autoc_color", "EDITBOX_AUTOCOMPLETE_BACKCOLOR"},
        {"Autocomplete explanations backcolor:", "cmd_autocexpl_color", "EDITBOX_AUTOCOMPLETE_EXPLANATION_BACKCOLOR"},
    };
    return buttons;
}

pugi::xml_node editor_pref_element(const pugi::xml_document& copy) {
    return copy.select_node("//EDITOR_PREF").node();
}

namespace {

pugi::xml_attribute preference_attribute(const pugi::xml_document& copy, std::string_view attribute) {
    // A null element answers with a null attribute, so callers need only one check. The string
    // copy supplies the terminating zero that a string_view does not promise.
    return editor_pref_element(copy).attribute(std::string(attribute).c_str());
}

std::optional<long long> whole_attribute(const pugi::xml_document& copy, std::string_view attribute) {
    const pugi::xml_attribute found = preference_attribute(copy, attribute);
    if (!found) return std::nullopt;
    return whole_number<long long>(found.value());
}

}  // namespace

std::optional<colour_value> read_preference_colour(const pugi::xml_document& copy, std::string_view attribute) {
    const std::optional<long long> number = whole_attribute(copy, attribute);
    // The range is checked on the wide number, before the cast, so -1 or 16777216 is refused and
    // not turned into some other colour.
    if (!number || *number < 0 || *number > 0xFFFFFF) return std::nullopt;
    return static_cast<colour_value>(*number);
}

void write_preference_value(pugi::xml_document& copy, std::string_view attribute, const std::string& value) {
    // The attribute is a handle into the document, so setting it changes the copy although the
    // lookup took it as const.
    if (pugi::xml_attribute found = preference_attribute(copy, attribute)) found.set_value(value.c_str());
}

editor_page_values load_editor_page_values(pugi::xml_document& copy) {
    editor_page_values values;
    const auto text = [&copy](const char* attribute) { return std::string(preference_attribute(copy, attribute).value()); };
    values.font_name = text("EDITBOX_FONT_NAME");
    values.font_size = text("EDITBOX_FONT_SIZE");
    values.background_picture = text("EDITBOX_BACKGROUND_PICTURE");
    const auto check_box = [&copy](const char* attribute) {
        const std::optional<long long> number = whole_attribute(copy, attribute);
        // A stored "2" gives 2, while "3", "-1" and a missing attribute all give 0.
        return number && *number >= 0 && *number <= 2 ? static_cast<int>(*number) : 0;
    };
    // A box given a value other than clear writes it back, in the page's order.
    for (auto [attribute, value] : {std::pair{"EDITBOX_AUTOINDENT", &values.autoindent},
                                    std::pair{"EDITBOX_AUTOCOMPLETE_EXPLANATION_SHOW", &values.autocomplete_explanation},
                                    std::pair{"EDITBOX_AUTOCOMPLETE_SHOW", &values.autocomplete}}) {
        *value = check_box(attribute);
        // A switch that reads as 0 is left alone, so an out-of-range "5" shows as 0 but stays "5"
        // in the copy.
        if (*value != 0) write_preference_value(copy, attribute, std::to_string(*value));
    }
    values.line_numbers = check_box("EDITBOX_LINE_NUMBERS");
    return values;
}

}  // namespace dravik
