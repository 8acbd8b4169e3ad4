// Setting, replacing or removing one attribute of the tag at the caret, through the editor's
// selection, so only the attribute's own bytes change.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/editor.h"
#include "shared/attribute_parsing.h"
#include "shared/tag_dictionary.h"

namespace dravik {

// With an empty `value`, removes the attribute `name` (any case) from the tag around caret
// offset `offset`; otherwise replaces its value in place (quotes as they were), or inserts
// ` name="value" ` before the tag's ">". Changes nothing when the caret is in no tag. The value
// is written as given, without escaping. `lists` is left as the parse before the change.
void set_tag_attribute(tag_attribute_lists& lists, editor& ed, const tag_dictionary& dictionary,
                       std::ptrdiff_t offset, std::string_view name, std::string_view value);

}  // namespace dravik
