// Scrolling the insert toolbar's strip sideways inside the box that clips it. All values are in
// twips; the strip's left edge within the box starts at 0 and goes negative to the left.
#pragma once

namespace dravik {

// One step of the strip to scroll in a press of a scroll button.
inline constexpr float strip_scroll_step = 900;

// `cmdpictnext`: the strip moves one step left while it would still reach past the box's right
// edge; otherwise its right edge meets the box's (a strip narrower than its box moves right).
float strip_left_after_next(float left, float box_width, float strip_width);

// `cmdpictprev`: one step right while the left edge stays left of the box's; otherwise 0.
float strip_left_after_prev(float left);

}  // namespace dravik
