// The page title: its two readers, its writer, and the insertion point after the head.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/editor.h"

namespace dravik {

// The text between the first "<title>" and the first "</title>" after it, as the page has it;
// "" when either is missing. Tag names compare without regard to ASCII case.
std::string get_document_title(std::string_view text);
// The same answer; kept under its own name for the callers that use it.
std::string get_title_from_html(std::string_view text);

// Replaces the title's text with `title`, written as the page keeps it (the caller escapes it), or
// inserts a title element at the head's insertion point (behind its charset declaration), a head
// after "<html>", or wraps the text in html and head when it has neither. Every edit goes through
// the selection.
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
