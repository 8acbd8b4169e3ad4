/*
 * Reads the editor's colours from an XML file and hands them to the preferences object, which
 * signals its watchers. The loader works on a copy of the current colours and passes it on in one
 * call, so watchers see one change after the whole element has been read.
 */
#include "shell/editor_preferences.h"

#include "shared/xml_routines.h"

#include <charconv>

#include <pugixml.hpp>

namespace dravik {

void editor_preferences::set_colours(const editor_colours& colours) {
    colours_ = colours;
    emit colours_changed();
}

namespace {

// A colour number: red + 256 × green + 65536 × blue, in decimal.
bool read_colour_number(const char* text, colour_value& colour) {
    std::string_view s(text);
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // An absent attribute arrives as empty text and fails here, as do "12px", where parsing stops
    // before the end, and 16777216, one above the largest colour. `colour` is written only after
    // this test, so a failure keeps its old value.
    if (s.empty() || error != std::errc() || end != s.data() + s.size() || value > 0xFFFFFF) return false;
    // For example, 16375236 is 249 × 65536 + 221 × 256 + 196: blue 249, green 221, red 196.
    colour = value;
    return true;
}

}  // namespace

load_report load_editor_preferences(const std::string& path, editor_preferences& preferences) {
    pugi::xml_document doc;
    if (std::string error; !load_xml_file(doc, path, error))
        return {false, "The editor preferences could not be read from " + path + ": " + error};
    pugi::xml_node element = doc.select_node("//EDITOR_PREF").node();
    if (!element) return {false, "The editor preferences file " + path + " holds no EDITOR_PREF element."};

    // Starting from the current colours lets a field that fails below keep its own.
    editor_colours colours = preferences.colours();
    const struct {
        const char* attribute;
        colour_value editor_colours::*colour;
    } fields[] = {
        {"EDITBOX_BACKCOLOR", &editor_colours::editbox_back},
        {"EDITFORM_BACKCOLOR", &editor_colours::editform_back},
        {"EDITBOX_GUTTER_BACKCOLOR", &editor_colours::gutter_back},
        {"EDITBOX_AUTOCOMPLETE_BACKCOLOR", &editor_colours::autocomplete_back},
        {"EDITBOX_AUTOCOMPLETE_EXPLANATION_BACKCOLOR", &editor_colours::autocomplete_explanation_back},
    };
    load_report report;
    for (const auto& field : fields) {
        if (read_colour_number(element.attribute(field.attribute).value(), colours.*field.colour)) continue;
        report.ok = false;
        report.message += std::string(report.message.empty() ? "" : "\n") + "The editor preference " +
                          field.attribute + " in " + path + " is no colour number; it keeps its colour.";
    }
    preferences.set_colours(colours);
    return report;
}

}  // namespace dravik
