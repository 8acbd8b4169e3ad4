// Moving the tag at the caret past its neighbouring tag, with the text between them.
#pragma once

#include <cstddef>

#include "platform/editor.h"
#include "shared/tag_dictionary.h"

namespace dravik {

// With the caret in a known start or end tag, swaps that tag with the text after it up to the
// end of the next tag (known or not); the caret keeps its place inside the moved tag.
void move_tag_right(editor& ed, const tag_dictionary& dictionary, std::ptrdiff_t caret);

// Swaps the tag at the caret with the previous tag and the text that follows that tag.
void move_tag_left(editor& ed, const tag_dictionary& dictionary, std::ptrdiff_t caret);

}  // namespace dravik
