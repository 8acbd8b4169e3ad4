// The page title: its two readers, its writer, and the insertion point after the head.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/editor.h"

namespace dravik {

// The text of the page's title element as the page has it (references not decoded), found as a
// browser finds it: any case, attributes, white space before ">"; "" when it has none.
std::string get_document_title(std::string_view text);
// The same answer; kept under its own name for the callers that use it.
std::string get_title_from_html(std::string_view text);

// Replaces the title's text with `title`, written as the page keeps it (the caller escapes it), or
// inserts a title element at the head insertion point, so a page never gets a second title.
// Every edit goes through the selection.
void set_title_in_html(editor& ed, std::string_view title);

struct position_after_head {
    // 1-based position just past "</head>", or of the character after "<html>"; the caret
    // offset when neither is found.
    std::int32_t position = 0;
    // True when a tag was found; callers then step back one to insert right behind it.
    bool after_tag = false;
};
position_after_head get_position_after_head(const editor& ed);
// The caret offset right behind that tag, or the caret itself: where a frameset goes in.
std::size_t insertion_offset_after_head(const editor& ed);

}  // namespace dravik
