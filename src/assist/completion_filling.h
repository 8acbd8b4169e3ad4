// What the completion list is filled with: every tag name, the attribute names of one tag, the
// values of one attribute behind the entry that opens a chooser for it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assist/completion_state.h"
#include "shared/attribute_classes.h"
#include "shared/tag_dictionary.h"

namespace dravik {

// Most attribute names one tag offers: slot 40 is never listed.
inline constexpr int listed_attribute_slots = 40;

// Every tag name from slot 0 up to the first empty slot, in table order, with the tag icon.
std::vector<completion_item> tag_name_items(const tag_dictionary& dictionary);

// The attribute in slot `slot` of tag `tag` with the icon of its kind (`autoc_add_item` with the
// source ""); nothing for an empty slot, a kind without an icon or a tag or slot outside the tables.
std::optional<completion_item> attribute_item(const tag_dictionary& dictionary, int tag, int slot);

// The attribute names of tag `tag`, from slot 0 up to the first empty slot, at most 40.
std::vector<completion_item> attribute_name_items(const tag_dictionary& dictionary, int tag);

// The entry that opens a chooser for the attribute: "<Browse Files>" for an address,
// else "<Browse Images>" for an image, else "<Choose Color>" for a colour; "" for none.
std::string special_value_entry(attribute_classes& classes, const tag_dictionary& dictionary, int tag,
                                std::string_view attribute_name);

// The first value list of tag `tag` whose attribute is called `attribute_name` (any case).
const attribute_value_list* find_value_list(const tag_dictionary& dictionary, int tag,
                                            std::string_view attribute_name);

// The value list of the attribute: its special entry, then its values in file order.
std::vector<completion_item> attribute_value_items(attribute_classes& classes, const tag_dictionary& dictionary,
                                                   int tag, std::string_view attribute_name);

}  // namespace dravik
