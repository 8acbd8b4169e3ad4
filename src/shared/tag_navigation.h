// Moving from tag to tag, pairing start and end tags, selecting an element, and finding the end
// of a tag. Answers are 1-based positions of a "<" (used as a caret offset they put the caret
// right after it), -1 when there is none.
#pragma once

#include <cstddef>

#include "platform/editor.h"
#include "shared/tag_dictionary.h"

namespace dravik {

inline constexpr std::ptrdiff_t no_position = -1;

// The next known start or end tag after the caret. The byte right after the caret is passed
// over, so a tag that begins there is skipped.
std::ptrdiff_t find_next_tag(const editor& ed, const tag_dictionary& dictionary, std::ptrdiff_t caret);
// The previous known start or end tag. The byte right before the caret is passed over, so the
// tag whose "<" is just before it is skipped.
std::ptrdiff_t find_previous_tag(const editor& ed, const tag_dictionary& dictionary, std::ptrdiff_t caret);

// The end tag that closes the start tag at the caret (or just after it). Start and end tags of
// that name are counted; a start tag counts only when its name ends where a tag name ends.
std::ptrdiff_t find_matching_end_tag(const editor& ed, const tag_dictionary& dictionary, std::ptrdiff_t caret);
// The start tag that the end tag at the caret (or just after it) closes.
std::ptrdiff_t find_matching_start_tag(const editor& ed, const tag_dictionary& dictionary, std::ptrdiff_t caret);

// Selects from the "<" of a start tag through the ">" of its end tag: the nearest element
// whose start or end tag begins before the caret. Elements without an end tag are passed over.
void select_current_element(editor& ed, const tag_dictionary& dictionary);

// The first ">" after 1-based `position`, also one inside quotes; 0 when there is none, -1 for
// a position below 1.
std::ptrdiff_t find_tag_end_outside_quotes(const editor& ed, std::ptrdiff_t position);

}  // namespace dravik
