// The text of the explanation box for the selected item of the completion list.
#pragma once

#include <optional>
#include <string>

#include "assist/completion_state.h"
#include "shared/tag_dictionary.h"

namespace dravik {

// State 4: the tag's explanation. State 2: the explanation of the attribute in its slot of tag
// `tag`, "" for a tag without attribute explanations. Other states: nothing, the box keeps the
// text it has.
std::optional<std::string> explanation_for(const tag_dictionary& dictionary, int mode, const completion_item& item,
                                           int tag);

}  // namespace dravik
