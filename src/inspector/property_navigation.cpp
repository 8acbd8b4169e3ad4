/*
 * Works out where a key or a scroll leads and returns the answer without changing the panel;
 * acting on it is left to the caller.
 */
#include "inspector/property_navigation.h"

#include <algorithm>

#include "shared/ascii_case.h"

namespace dravik {

namespace {

bool shown_row(const property_panel_model& panel, int row) {
    return row >= 0 && row < property_row_count && panel.rows[static_cast<std::size_t>(row)].shown;
}

// The first shown row after `row`, round the end, whose caption starts with `initial`.
std::optional<int> row_starting_with(const property_panel_model& panel, int row, char initial) {
    // Starts one past the row and stops one short of a full round, so the row is never its own
    // answer.
    for (int step = 1; step < property_row_count; ++step) {
        const int candidate = (row + step) % property_row_count;
        const std::string& caption = panel.rows[static_cast<std::size_t>(candidate)].caption;
        // Only the caption is raised to upper case, so a letter must arrive as a capital to match.
        // Hidden rows can still hold a caption, hence the test for shown.
        if (shown_row(panel, candidate) && !caption.empty() && ascii_upper(caption[0]) == initial) return candidate;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> property_navigation_target(const property_panel_model& panel, int last_row, int row,
                                              int key_code, int shift) {
    std::optional<int> target;
    if (key_code == key_codes::down) {
        target = row >= last_row ? 0 : row + 1;
    } else if (key_code == key_codes::up) {
        target = row <= 0 ? last_row : row - 1;
    } else if ((shift & 7) == (shift_mask::control | shift_mask::shift) && key_code > 0 && key_code < 128) {
        target = row_starting_with(panel, row, static_cast<char>(key_code));
    }
    if (target && !shown_row(panel, *target)) return std::nullopt;
    return target;
}

int scroll_to_show(int value, int visible_height, int top, int maximum) {
    if (top < value) return top;
    // Only the top counts, so a row whose lower part is cut off moves nothing. With value 0,
    // height 300, top 320 and maximum 200 the result is 200.
    if (top >= value + visible_height) return std::min(top, maximum);
    return value;
}

}  // namespace dravik
