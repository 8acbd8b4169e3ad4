// The clean-up's removals on a page's bytes, in place: empty container elements, comments and the
// tags named in a comma-separated list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>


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

// One name of the tag list, matched literally in any letter case: its start tags ("<" name, then
// ">" or white space and anything up to the next ">") and end tags ("</" name ">").
struct listed_tag {
    std::string piece;
};

struct tag_list {
    std::vector<listed_tag> pieces;  // in list order; none for an empty list
    // The first piece that is no tag name, as typed, and why.
    std::optional<std::string> invalid_piece;
    std::string reason;
};

// The list split at every comma, the blanks around each piece trimmed and empty pieces passed
// over. A piece is a tag name: ASCII letters, digits, "-" and ":" only; the first piece holding
// anything else is named and the list is refused.
tag_list compile_tag_list(std::string_view list);

// For each piece in list order: its start tags, then its end tags, each removed in as many
// rounds as the first search found tags (a round removes what appeared through the round before)
// or until a round finds none. The text between the tags stays. `list` must be valid.
void remove_specific_tags(std::string& text, const tag_list& list);

}  // namespace dravik
