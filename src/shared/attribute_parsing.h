// Splitting a tag into its attributes, and the lookups over the result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/editor_text_mirror.h"
#include "shared/tag_dictionary.h"

namespace dravik {

// The answer of the attribute lookups when nothing is found.
inline constexpr std::string_view no_attribute = "888NONE888";

// The attributes of the tag parsed last, in text order; item i of the four lists belongs to one
// attribute. Only attributes written with "=" are listed. The positions are caret offsets of
// the first byte of the name and of the value (after an opening quote). Owned by the
// application and shared by everything that parses or reads a tag's attributes.
struct tag_attribute_lists {
    std::vector<std::string> tag_attr_names;
    std::vector<std::string> tag_attr_values;
    std::vector<std::int32_t> tag_attr_name_positions;
    std::vector<std::int32_t> tag_attr_value_positions;
};

// Fills all four lists from the tag around caret offset `offset` of the editor text; leaves
// them empty when the caret is in no known start tag. `force` skips that test, for a caller
// that has made it already.
void parse_tag_attributes_at(tag_attribute_lists& lists, const editor_text_mirror& mirror,
                             const tag_dictionary& dictionary, std::ptrdiff_t offset, bool force);

// Where one attribute written with "=" lies in the text: the offsets of its name and of its value
// (after an opening quote) and their lengths.
struct attribute_span {
    std::size_t name_at = 0;
    std::size_t name_length = 0;
    std::size_t value_at = 0;
    std::size_t value_length = 0;
};

// The attributes parse_tag_attributes_at lists with `force` on, in text order, without copying
// them: for a caller that walks every tag of a page.
void for_each_tag_attribute(std::string_view text, std::ptrdiff_t offset,
                            const std::function<void(const attribute_span&)>& visit);

// Fills the names and values from the tag open at 1-based `position` of `text`, and leaves the
// two position lists as they were. Its rules differ from the editor parse: an "=" inside a value
// starts a further attribute, and an "=" followed by nothing gives an empty value.
void parse_tag_attributes_in_text(tag_attribute_lists& lists, const tag_dictionary& dictionary,
                                  std::string_view text, std::ptrdiff_t position);

// The value of the first attribute called `name` (any case) in the last parse, or no_attribute.
std::string get_attribute_value(const tag_attribute_lists& lists, std::string_view name);

// Parses the tag at `offset` and answers the name of the attribute that begins last at or
// before the caret, or no_attribute.
std::string get_attribute_name_at(tag_attribute_lists& lists, const editor_text_mirror& mirror,
                                  const tag_dictionary& dictionary, std::ptrdiff_t offset);

// The index of the first value list of that tag number and attribute slot, or no_tag.
int find_property_entry(const tag_dictionary& dictionary, int tag_number, int attribute_slot);

}  // namespace dravik
