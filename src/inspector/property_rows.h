// The property panel as plain values: one row per attribute slot of the tag at the caret, and
// the fill that brings them up to date for a tag of the text. A fill changes only what its steps
// reach: rows beyond the last shown one keep their captions, values and marks, hidden.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "inspector/inspector_state.h"
#include "platform/colour_value.h"
#include "shared/attribute_parsing.h"
#include "shared/editor_text_mirror.h"
#include "shared/tag_dictionary.h"

namespace dravik {

// Pixel sizes of a row's controls on the panel's surface.
inline constexpr int property_row_height = 19;
inline constexpr int property_cell_left = 80;
inline constexpr int property_cell_width = 113;
inline constexpr int property_chooser_width = 25;
inline constexpr int property_chooser_left = property_cell_left + property_cell_width - property_chooser_width;
inline constexpr int property_row_count = attribute_slot_count;

enum class property_chooser { none, file, colour };

struct property_row {
    bool shown = false;
    // A list row shows the editable list cell; a text row the text cell.
    bool list = false;
    // The attribute name and one blank.
    std::string caption;
    // What the shown cell holds.
    std::string value;
    std::vector<std::string> items;
    // The row number, set when a fill first shows the cell; -1 before.
    int text_mark = -1;
    int list_mark = -1;
    int top = 0;
    int cell_width = property_cell_width;
    property_chooser chooser = property_chooser::none;
    // A colour row's button face: the decoded colour, or none for the chooser's picture.
    std::optional<colour_value> swatch;

    // The attribute name the row writes.
    std::string attribute_name() const { return caption.empty() ? caption : caption.substr(0, caption.size() - 1); }
    bool operator==(const property_row&) const = default;
};

struct property_panel_model {
    std::array<property_row, property_row_count> rows;
    // The surface's height and the scroll bar's range and large step, in pixels.
    int surface_height = 0;
    int scroll_maximum = 0;
    int scroll_large_step = 1;
    // The tag the rows were filled from: its "<" and its number. A write-back edits the tag only
    // while both still stand at the position.
    std::size_t tag_start = 0;
    int tag_number = no_tag;
};

// Fills the rows for the tag at caret offset `position` (a position of 0 changes nothing).
// `visible_height` is the height of the rows' window in pixels. Reads the dictionary's
// attributes, kinds and value lists; leaves the attribute lists as the parse of that tag.
void fill_property_rows(property_panel_model& panel, inspector_state& state, tag_attribute_lists& lists,
                        const editor_text_mirror& mirror, const tag_dictionary& dictionary, std::int32_t position,
                        int visible_height);

// True while the tag the rows were filled from still stands at `position`.
bool property_tag_still_there(const property_panel_model& panel, const editor_text_mirror& mirror,
                              const tag_dictionary& dictionary, std::int32_t position);

}  // namespace dravik
