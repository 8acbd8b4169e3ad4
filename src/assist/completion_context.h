// Classifying a caret position for Ctrl+Space: does it stand where a tag name, an attribute name
// or an attribute value is written?
#pragma once

#include <cstddef>

#include "assist/completion_state.h"
#include "shared/attribute_parsing.h"
#include "shared/tag_recognition.h"

namespace dravik {

// Outside every known start tag: a tag name ("T", tag index -1). Inside one: the attribute whose
// name or value the caret stands in or just behind, the one that starts last winning and a value
// winning over its own name ("A" with no attribute name, or "V" with the attribute's name); a
// value counts from its first byte through the byte just behind its closing quote. Inside a known
// tag but before every attribute: nothing (""). Leaves the parse of the tag in `lists`.
completion_context autoc_find_context(const editor_text_mirror& mirror, const tag_dictionary& dictionary,
                                      tag_attribute_lists& lists, completion_values& completion,
                                      std::ptrdiff_t position);

}  // namespace dravik
