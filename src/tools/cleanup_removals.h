// The clean-up's removals on a page's bytes, read as a browser reads them: empty container
// elements, comments and the tags named in a comma-separated list. Each takes whole tags or whole
// comments and nothing else.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/cleanup_watch.h"

namespace dravik {

// Removes every element whose content is only white space and elements removed before it, in
// one pass: the same as removing the empty elements level by level until none is left. An element
// whose emptiness has a meaning stays: a script, iframe, textarea, canvas, video, audio, object,
// embed, td, th or option, any element with an id, a name or a src, and an inline one whose white
// space is all that parts what stands on its two sides.
void remove_empty_container_tags(std::string& text, cleanup_watch* watch = nullptr);

// Removes every comment a browser reads ("<!--" to its first "-->" or "--!>") but those that are
// instructions rather than notes: "<!--#…" (server includes and this editor's own template, date
// and file-list markers) and the conditional comments of old browsers ("<!--[if …", "<![endif]").
// A comment that the end of the page cuts off stays, and with it the rest of the page.
void remove_comments(std::string& text, cleanup_watch* watch = nullptr);

// One name of the tag list, matched in any letter case.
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

// Removes the start and end tags named in the list; the text between them stays. `list` must be
// valid.
void remove_specific_tags(std::string& text, const tag_list& list, cleanup_watch* watch = nullptr);

}  // namespace dravik
