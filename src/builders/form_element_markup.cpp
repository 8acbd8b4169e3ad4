/*
 * Builds the element's markup from a table: each row of `kinds` gives a kind's key, its type and
 * the attributes it writes, in order. calculate_form_html finds the row, lets piece_of turn each
 * listed attribute into text from the typed fields, then adds the common and event pieces and
 * closes the tag. A field whose attribute is not in the row is ignored, whatever was typed there.
 * The language list for the wizard is built separately and shares no state with the markup.
 */
#include "builders/form_element_markup.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "builders/builder_events.h"
#include "shared/element_content.h"

namespace dravik {

namespace {

// The order here has no effect on the output, which follows each row's own list; a new attribute
// needs a case in piece_of as well.
enum class attribute : std::uint8_t { name, type, value, size, disabled, checked, readonly, maxlength, src, usemap,
                                      alt, align, rows, cols };

struct kind_row {
    std::string_view kind;
    std::string_view type;  // what the type attribute says; empty for the text area, which has none
    // An initializer_list only refers to its elements. The rows of `kinds` are initialised in
    // place, which keeps their lists alive as long as the table; a row given a braced list by
    // later assignment would be left dangling.
    std::initializer_list<attribute> order;
};

using enum attribute;

// The attributes each kind writes, in order. Checked follows disabled on the two kinds that
// can start ticked.
const kind_row kinds[] = {
    {"text", "text", {name, type, value, size, disabled, readonly, maxlength}},
    {"password", "password", {name, type, value, size, disabled, readonly, maxlength}},
    {"checkbox", "checkbox", {name, type, value, size, disabled, checked}},
    {"radio", "radio", {name, type, value, size, disabled, checked}},
    {"submit", "submit", {name, type, value, size, disabled}},
    {"reset", "reset", {name, type, value, size, disabled}},
    {"button", "button", {name, type, value, size, disabled}},
    {"image", "image", {name, type, value, src, disabled, usemap, alt, align}},
    {"hidden", "hidden", {name, type, value, size}},
    {"file selection entry", "file", {name, type, value, size, disabled}},
    {"textarea", "", {name, rows, cols, disabled, readonly}},
};

std::string piece_of(attribute which, const kind_row& kind, const form_element_fields& f) {
    switch (which) {
        case name: return value_piece("name", f.name);
        // The type comes from the row and not from the fields, so the key "file selection entry"
        // writes "file".
        case type: return value_piece("type", kind.type);
        case value: return value_piece("value", f.value);
        case size: return value_piece("size", f.size);
        case disabled: return flag_piece("disabled", f.disabled);
        case checked: return flag_piece("checked", f.checked);
        case readonly: return flag_piece("readonly", f.read_only);
        case maxlength: return value_piece("maxlength", f.max_length);
        case src: return value_piece("src", f.source);
        case usemap: return value_piece("usemap", f.usemap);
        case alt: return value_piece("alt", f.alt);
        case align: return value_piece("align", f.align);
        case rows: return value_piece("rows", f.rows);
        case cols: return value_piece("cols", f.cols);
    }
    return {};
}

}  // namespace

std::string calculate_form_html(std::string_view kind, const form_element_fields& fields,
                                const common_attribute_values& common, const event_scripts& actions) {
    // The match is exact, so "Text" as the tree shows it finds no row; the caller passes the key
    // in lower case.
    const auto row = std::find_if(std::begin(kinds), std::end(kinds), [kind](const kind_row& r) { return r.kind == kind; });
    if (row == std::end(kinds)) return {};
    // The empty type decides both the start tag and the ending, so another row with an empty type
    // would come out as a text area too.
    const bool text_area = row->type.empty();
    std::string html = text_area ? "<textarea " : "<input ";
    for (const attribute which : row->order) html += piece_of(which, *row, fields);
    html += common_attribute_pieces(common);
    html += event_pieces(control_events, actions);
    html += '>';
    // An input element has no content and no end tag, so `content` is read for the text area
    // alone.
    if (text_area) html += escape_element_content(fields.content) + "</textarea>";
    return html;
}

std::vector<std::string> form_element_languages() {
    // The codes are not in alphabetical order here ("sq" stands before "ar"); the sort below sees
    // to that. A bar at either end, or two in a row, would add an empty entry.
    constexpr std::string_view codes =
        "af|sq|ar|eu|br|bg|be|ca|zh|hr|cs|da|nl|en|et|fo|fa|fi|fr|gd|de|el|he|hi|hu|is|id|it|ja|ko|lv|lt|mk|ms|mt|"
        "no|pl|pt|rm|ro|ru|sz|sr|tn|sk|sl|es|sx|sv|th|ts|tr|uk|ur|vi|xh|yi|zu";
    std::vector<std::string> entries{std::string(default_choice)};
    // For "af|sq" the bars are found at 2 and, with none left, at the size 5; start then becomes
    // 6, which ends the loop after the last code has been added.
    for (std::size_t start = 0; start <= codes.size();) {
        const std::size_t bar = std::min(codes.find('|', start), codes.size());
        entries.emplace_back(codes.substr(start, bar - start));
        start = bar + 1;
    }
    // " Default" sorts first by its leading blank.
    std::sort(entries.begin(), entries.end());
    return entries;
}

}  // namespace dravik
