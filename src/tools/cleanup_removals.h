// The clean-up's removals on a page's bytes, in place: empty container elements, comments and the
// tags named in a comma-separated list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/regexp.h"

namespace dravik {

// Removes every start tag that is followed, across white space only, by the end tag of its name,
// again and again until none is left, so empty elements nested in one another go level by level.
// Each round removes what one left-to-right search finds. An element whose emptiness has a meaning
// stays: a script, iframe, textarea, canvas, video, audio, object, embed, td, th or option, any
// element with an id, a name or a src, and one whose white space is all that parts two words.
void remove_empty_container_tags(std::string& text);

// Removes each "<!--" with the text up to the nearest "!-->" after it, again and again until
// none is left. A comment that ends in a plain "-->" stays.
void remove_comments(std::string& text);

// One piece of the tag list, which goes into the patterns as typed: start tags ("<" piece, then
// ">" or white space and anything up to the next ">") and end tags ("</" piece ">").
struct listed_tag {
    std::string piece;
    regexp start_tags;
    regexp end_tags;
    // Holds no pattern syntax and only ASCII, so its tags are found by comparing bytes.
    bool plain = false;
};

struct tag_list {
    std::vector<listed_tag> pieces;  // in list order; none for an empty list
    // The first piece whose patterns do not compile, with the compiler's reason (without its
    // offset in the whole pattern).
    std::optional<std::string> invalid_piece;
    std::string reason;
};

// The list split at every comma, each piece kept as typed (blanks and empty pieces included),
// and both patterns of every piece compiled.
tag_list compile_tag_list(std::string_view list);

// For each piece in list order: its start tags, then its end tags, each removed in as many
// rounds as the first search found tags (a round removes what appeared through the round before)
// or until a round finds none. The text between the tags stays. `list` must be valid.
void remove_specific_tags(std::string& text, const tag_list& list);

}  // namespace dravik
