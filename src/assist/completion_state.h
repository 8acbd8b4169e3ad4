// What the completion list holds, what each of its items stands for, and what a caret position
// offers for completion.
#pragma once

#include <string>

namespace dravik {

// The values of `autocomplete_mode`: what the list holds and how an accepted item is inserted.
// The state outlives the list: hiding the list leaves it as it is.
struct completion_modes {
    static constexpr int script_members = 0;
    static constexpr int document_members = 1;
    static constexpr int attribute_names = 2;
    static constexpr int attribute_values = 3;
    static constexpr int tag_names = 4;
    static constexpr int tag_closed = 5;  // a tag was just closed; the list is never open in it
};

// The small picture in front of an item.
enum class completion_icon {
    none,    // attribute values, special entries, script members
    tag,     // AUTOC_TAG
    uri,     // AUTOC_URI: an attribute that takes an address
    color,   // AUTOC_COLOR
    prop,    // AUTOC_PROP: any other attribute
    events,  // AUTOC_EVENTS: an event handler
};

struct completion_item {
    std::string text;
    completion_icon icon = completion_icon::none;
    // The tag number of a tag name, the attribute slot of an attribute name, -1 otherwise: where
    // the item's explanation is found.
    int slot = -1;
    bool operator==(const completion_item&) const = default;
};

// The entries of a value list that open a chooser instead of being inserted.
inline constexpr const char* choose_color_entry = "<Choose Color>";
inline constexpr const char* browse_images_entry = "<Browse Images>";
inline constexpr const char* browse_files_entry = "<Browse Files>";

// The answer of `autoc_find_context`. `kind` is "T" (tag name), "A" (attribute name),
// "V" (attribute value) or "" (nothing to offer).
struct completion_context {
    std::string kind;
    int tag_index = 0;
    std::string attribute_name;
    bool operator==(const completion_context&) const = default;
};

}  // namespace dravik
