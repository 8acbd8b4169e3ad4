// What the line-number gutter shows: the numbers of the lines in view, the caret's line marked,
// a bookmarked line marked with its place in the bookmarks list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dravik {

// The editor as the gutter sees it, in the gutter's pixels.
struct gutter_view {
    std::size_t first_visible_line = 0;  // 0-based
    std::size_t line_count = 1;
    std::size_t caret_line = 0;          // 0-based
    int top = 0;                         // where the first visible line begins
    int line_height = 16;
    int height = 0;                      // the gutter's height
};

enum class gutter_mark { none, caret, bookmark };

struct gutter_row {
    std::size_t number = 0;  // 1-based line number
    int y = 0;               // the row's top
    gutter_mark mark = gutter_mark::none;
    std::size_t bookmark = 0;  // with gutter_mark::bookmark: 1-based place in the bookmarks list
    bool operator==(const gutter_row&) const = default;
};

// One row for each line that is at least partly in view, stopping after the last line. A
// bookmark wins over the caret mark. Without bookmarks (no document open) the gutter is blank.
std::vector<gutter_row> gutter_rows(const gutter_view& view, const std::vector<std::int32_t>* bookmarks);

}  // namespace dravik
