/*
 * Turns the values of a builder's fields into the text of start tag attributes. The public
 * functions decide whether an attribute is written and escape what was typed, and `piece` does the
 * quoting and spacing for all of them. A field with nothing to write gives an empty string and a
 * written piece ends with its own blank, so callers join the results directly, without separators.
 */
#include "builders/attribute_pieces.h"

#include <algorithm>

#include "shared/attribute_escape.h"

namespace dravik {

namespace {

// Entries 0 to 13 are the most a list holds; slot 14 is never written.
constexpr std::size_t written_event_slots = 14;

// Expects a value that is already escaped and adds none itself. The 5 covers the "=", two quotes,
// the closing blank and the optional leading one: "id" with "main" gives 10 characters, or 11 with
// blank_around.
std::string piece(std::string_view name, std::string_view escaped_value, piece_spacing spacing) {
    std::string written;
    written.reserve(name.size() + escaped_value.size() + 5);
    if (spacing == piece_spacing::blank_around) written += ' ';
    written += name;
    written += "=\"";
    written += escaped_value;
    written += "\" ";
    return written;
}

}  // namespace

std::string value_piece(std::string_view name, std::string_view value, piece_spacing spacing) {
    if (value.empty()) return {};
    return piece(name, escape_attribute_value(value), spacing);
}

std::string flag_piece(std::string_view name, bool ticked, piece_spacing spacing) {
    return ticked ? piece(name, "true", spacing) : std::string();
}

// The comparison includes the leading blank of " Default", so "Default" typed without it is
// written as a language.
std::string lang_piece(std::string_view language, piece_spacing spacing) {
    if (language == default_choice) return {};
    return piece("lang", escape_attribute_value(language), spacing);
}

std::string dir_piece(std::string_view direction, piece_spacing spacing) {
    if (direction == default_choice) return {};
    return piece("dir", direction == "Right to Left" ? "rtl" : "ltr", spacing);
}

std::string event_pieces(std::span<const event_entry> events, const event_scripts& actions, piece_spacing spacing) {
    std::string written;
    // The smallest of the three counts keeps `i` valid for both lists: 12 events with 14 scripts
    // make 12 rounds.
    const std::size_t count = std::min({events.size(), written_event_slots, actions.event_actions.size()});
    // The index alone pairs a script with its event name, so both lists must keep the same order.
    // An empty script adds nothing and leaves later pairs in step.
    for (std::size_t i = 0; i < count; ++i) written += value_piece(events[i].name, actions.event_actions[i], spacing);
    return written;
}

std::string common_attribute_pieces(const common_attribute_values& values, piece_spacing spacing) {
    return value_piece("accesskey", values.access_key, spacing) + value_piece("id", values.id, spacing) +
           value_piece("class", values.class_name, spacing) + value_piece("tabindex", values.tab_index, spacing) +
           value_piece("style", values.style, spacing) + value_piece("title", values.title, spacing) +
           lang_piece(values.language, spacing) + dir_piece(values.direction, spacing);
}

}  // namespace dravik
