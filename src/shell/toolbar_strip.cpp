/*
 * Computes the strip's new left edge for one press; the caller keeps the value and passes it in
 * again.
 */
#include "shell/toolbar_strip.h"

namespace dravik {

float strip_left_after_next(float left, float box_width, float strip_width) {
    // For a box of 5000 and a strip of 7000, presses from 0 give -900, -1800 and then -2000, where
    // the right edges meet.
    if (strip_width > box_width - left + strip_scroll_step) return left - strip_scroll_step;
    return box_width - strip_width;
}

float strip_left_after_prev(float left) { return left + strip_scroll_step < 0 ? left + strip_scroll_step : 0; }

}  // namespace dravik
