#include "editor/gutter_rows.h"

#include "editor/bookmarks.h"

namespace dravik {

std::vector<gutter_row> gutter_rows(const gutter_view& view, const std::vector<std::int32_t>* bookmarks) {
    std::vector<gutter_row> rows;
    if (!bookmarks || view.line_height <= 0) return rows;
    for (std::size_t i = 0;; ++i) {
        const int y = view.top + static_cast<int>(i) * view.line_height;
        const std::size_t line = view.first_visible_line + i;
        if (y >= view.height || line >= view.line_count) break;
        gutter_row row{line + 1, y, gutter_mark::none, 0};
        if (const std::optional<int> place = bookmark_position(*bookmarks, static_cast<std::int32_t>(line + 1))) {
            row.mark = gutter_mark::bookmark;
            row.bookmark = static_cast<std::size_t>(*place);
        } else if (line == view.caret_line) {
            row.mark = gutter_mark::caret;
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace dravik
