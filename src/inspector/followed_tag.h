// The tag the property panel was filled from, followed through the edits made to the text since,
// so that a value typed into the panel lands in that tag even after the text in front of it
// changed.
#pragma once

#include <cstddef>

#include "platform/editor.h"

namespace dravik {

struct followed_tag {
    std::size_t start = 0;     // the tag's "<"
    std::size_t end = 0;       // just past its ">" (or the end of the text)
    std::size_t position = 0;  // the place inside the tag the panel reads it from
    // An edit took away the tag's "<" or ">" (a switch of document replaces the whole text): where
    // the tag went cannot be told.
    bool lost = true;
};

// Follows `tag` over `edit`, made on the text as it was: an edit wholly in front of the tag
// shifts it by the change in length, one behind it leaves it, one between its brackets moves
// its end (and the position when it lies in front of it), one over a bracket loses it.
void follow_edit(followed_tag& tag, const text_edit& edit);

}  // namespace dravik
