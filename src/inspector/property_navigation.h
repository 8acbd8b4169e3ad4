// Moving between the property panel's rows from the keyboard, and scrolling a row into view.
#pragma once

#include <optional>

#include "inspector/property_rows.h"
#include "platform/key_codes.h"

namespace dravik {

// The row the key `key_code` with modifiers `shift` (shift_mask bits) moves to from row `row`, `last_row` being the last shown: Down and Up step
// and wrap round; Ctrl+Shift with another key finds the next shown row whose caption begins with
// that character. Nothing when the key moves nowhere.
std::optional<int> property_navigation_target(const property_panel_model& panel, int last_row, int row,
                                              int key_code, int shift);

// The scroll value that shows the row whose top is `top`, in a window `visible_height` high at
// scroll value `value`: a row above the window goes to its top, as does one at or below its lower
// edge, as far as `maximum` allows; a row already in the window moves nothing.
int scroll_to_show(int value, int visible_height, int top, int maximum);

}  // namespace dravik
