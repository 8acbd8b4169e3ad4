// The texts the template commands make: a region's markers around a selection, a page with its
// template markers removed, and the copy of a repeat entry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/editor.h"
#include "templates/template_markers.h"

namespace dravik {

// The prompt's refusal of an empty name, or one that would not read back as typed.
inline constexpr const char* invalid_region_name_message = "You must choose a valid name";
bool is_valid_region_name(std::string_view name);

struct marked_region {
    std::string begin_marker;
    std::string end_marker;
    std::size_t caret = 0;  // between the markers for an empty selection, else after the end marker
};
// The template markers of `kind` and `name` for the selection `selected`.
marked_region mark_template_region(region_kind kind, std::string_view name, text_range selected);

struct marker_removal {
    std::string text;
    bool complete = true;  // false when a marker without "-->" after it stopped the removal
};
// Removes every comment that starts "<!--#instance#", then every one that starts "<!--#template#",
// each up to its "-->". A marker without "-->" after it stops the removal there.
marker_removal remove_template_markers(std::string_view text);

enum class entry_placement { after, before, at_beginning, at_end };

struct entry_copy {
    std::size_t offset = 0;  // where the copy goes
    std::string entry;       // from the entry begin marker before the caret through the end marker after it
};
// The copy of the repeat entry around the caret and where it goes; nothing unless the caret is in
// a repeated region with an entry begin marker before it and an entry end marker after it.
std::optional<entry_copy> repeat_entry_copy(std::string_view text, std::int64_t caret, entry_placement placement);

}  // namespace dravik
