/*
 * Turns a 1-based inclusive range into the editor's offset and length, colours it and puts the
 * caret back, all while redrawing is locked.
 */
#include "shared/text_highlight.h"

#include <algorithm>

#include "platform/editor.h"
#include "shared/window_update_lock.h"

namespace dravik {

void highlight_text_range(editor& code_editor, window_update_lock& redraw, QObject* main_window,
                          std::int32_t first, std::int32_t last) {
    scoped_window_update_lock hold(redraw, main_window);
    const std::size_t caret = code_editor.selection().start;
    // Positions are 1-based and inclusive; the editor's ranges are 0-based and half-open.
    const std::int64_t start = std::max<std::int64_t>(first, 1) - 1;
    const std::int64_t end = std::min<std::int64_t>(last, static_cast<std::int64_t>(code_editor.length()));
    // 3 to 5 gives start 2 and end 5, so three characters; a reversed range must not reach the
    // unsigned length, which would wrap.
    if (start < end)
        code_editor.set_range_background({static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)},
                                         highlight_back_colour);
    code_editor.set_selection({caret, 0});
}

}  // namespace dravik
