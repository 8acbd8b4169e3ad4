/*
 * Turns the tag at a text position into the rows of the property panel. fill_property_rows parses
 * the tag, lays out a row for each attribute name the dictionary lists, and then fills in values,
 * swatches and the scroll range; swatches come after values because they are decoded from them. It
 * also records the tag's number and the place of its "<", which property_tag_still_there compares
 * with the text later. Rows are reused from tag to tag, so a row's contents count only while it is
 * shown.
 */
#include "inspector/property_rows.h"

#include <algorithm>
#include <cmath>

#include "shared/ascii_case.h"
#include "shared/colour_codes.h"
#include "shared/markup_scan.h"

namespace dravik {

namespace {

// The value list of slot `slot`, or null when the row is a text row. An "href" is always typed
// in, whatever the dictionary lists for it.
const attribute_value_list* row_list(const tag_dictionary& dictionary, int tag, int slot, const std::string& name) {
    if (name == "href") return nullptr;
    int entry = find_property_entry(dictionary, tag, slot);
    if (entry == no_tag) return nullptr;
    const attribute_value_list& list = dictionary.attribute_value_lists[static_cast<std::size_t>(entry)];
    return list.editor_kind == "combo" ? &list : nullptr;
}

// The row may still hold another tag's data. Value, chooser and swatch are reset here, but a text
// row keeps its old items and list_mark, and a list row its old text_mark, so row.list has to be
// asked first.
void lay_out_row(property_row& row, int slot, const std::string& name, attribute_kind kind,
                 const attribute_value_list* list) {
    row.shown = true;
    row.list = list != nullptr;
    row.caption = name + " ";
    row.value.clear();
    row.top = property_row_height * slot;
    row.cell_width = property_cell_width;
    row.chooser = property_chooser::none;
    row.swatch.reset();
    if (list) {
        row.items = list->values;
        row.list_mark = slot;
    } else {
        row.text_mark = slot;
    }
    if (kind == attribute_kind::uri || kind == attribute_kind::color) {
        row.chooser = kind == attribute_kind::uri ? property_chooser::file : property_chooser::colour;
        row.cell_width = property_cell_width - property_chooser_width;
    }
}

// Each attribute of the tag fills the shown row of its name; the last of a repeated name wins.
void fill_values(property_panel_model& panel, const tag_attribute_lists& lists, int shown) {
    for (std::size_t i = 0; i < lists.tag_attr_names.size(); ++i) {
        for (int r = 0; r < shown; ++r) {
            property_row& row = panel.rows[static_cast<std::size_t>(r)];
            // The caption ends in a space that the attribute's name lacks, hence the + 1: "width "
            // has 6 characters, "width" 5.
            if (row.caption.size() == lists.tag_attr_names[i].size() + 1 &&
                equals_ignoring_case(row.attribute_name(), lists.tag_attr_names[i]))
                row.value = lists.tag_attr_values[i];
        }
    }
}

// One colour decoded after another from black: a text that is no colour code leaves the colour
// as the rows above it left it.
void paint_swatches(property_panel_model& panel, int shown) {
    std::uint8_t red = 0, green = 0, blue = 0;
    for (int r = 0; r < shown; ++r) {
        property_row& row = panel.rows[static_cast<std::size_t>(r)];
        if (row.chooser != property_chooser::colour || row.value.empty()) continue;
        html_code_to_rgb(row.value, red, green, blue);
        // Red sits in the lowest byte: red 255, green 128 and blue 0 give 255 + 256 * 128 = 33023.
        row.swatch = static_cast<colour_value>(red + 256 * green + 65536 * blue);
    }
}

void lay_out_surface(property_panel_model& panel, inspector_state& state, int shown, int visible_height) {
    panel.surface_height = property_row_height * shown;
    // A surface of 400 in a window of 300 gives a maximum of 100 and a large step of 33. The
    // scroll value carries over from the last fill unless it now exceeds the maximum.
    int maximum = panel.surface_height - visible_height;
    if (maximum <= 0) {
        panel.scroll_maximum = 0;
        state.prop_scroll_value = 0;
        return;
    }
    panel.scroll_maximum = maximum;
    panel.scroll_large_step = static_cast<int>(std::lround(maximum / 3.0));
    state.prop_scroll_value = std::min(state.prop_scroll_value, maximum);
}

}  // namespace

void fill_property_rows(property_panel_model& panel, inspector_state& state, tag_attribute_lists& lists,
                        const editor_text_mirror& mirror, const tag_dictionary& dictionary, std::int32_t position,
                        int visible_height) {
    // Position 0 leaves the panel and its rows as they were.
    if (position == 0) return;
    parse_tag_attributes_at(lists, mirror, dictionary, position, false);
    const int tag = start_tag_number_at(mirror, dictionary, position);
    // Done before the tag is tested, so a position without a known tag leaves no row shown, while
    // tag_number, tag_start and last_property_row keep their values.
    for (property_row& row : panel.rows) row.shown = false;
    if (tag == no_tag) return;
    panel.tag_number = tag;
    panel.tag_start = last_before(mirror.editor_text_bytes(), static_cast<std::size_t>(position), '<');

    int shown = 0;
    // A tag whose number lies outside the attribute tables still counts as known; it gets no rows.
    if (tag >= 0 && tag < attribute_tag_count) {
        const auto t = static_cast<std::size_t>(tag);
        for (; shown < property_row_count; ++shown) {
            const auto slot = static_cast<std::size_t>(shown);
            const std::string& name = dictionary.tag_attribute_names[t][slot];
            if (name.empty()) break;
            lay_out_row(panel.rows[slot], shown, name, dictionary.tag_attribute_kinds[t][slot],
                        row_list(dictionary, tag, shown, name));
        }
    }
    state.last_property_row = shown - 1;
    if (shown == 0) return;
    fill_values(panel, lists, shown);
    paint_swatches(panel, shown);
    lay_out_surface(panel, state, shown, visible_height);
}

bool property_tag_still_there(const property_panel_model& panel, const editor_text_mirror& mirror,
                              const tag_dictionary& dictionary, std::int32_t position) {
    // Turns away negative positions before the cast to unsigned, and positions past the end before
    // the text is searched.
    if (position <= 0 || static_cast<std::size_t>(position) > mirror.editor_text_length()) return false;
    // Both must match: text inserted in front moves the "<", while a renamed tag can keep its "<"
    // and differ only in number. A change to the attributes alone is not noticed.
    return last_before(mirror.editor_text_bytes(), static_cast<std::size_t>(position), '<') == panel.tag_start &&
           start_tag_number_at(mirror, dictionary, position) == panel.tag_number;
}

}  // namespace dravik
