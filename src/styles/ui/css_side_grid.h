// The grid the Box and Border pages lay their four sides out in: "Top:" and "Bottom:" in the first
// row, "Left:" and "Right:" in the second, each label followed by the side's controls.
#pragma once

#include <array>
#include <initializer_list>

class QGroupBox;
class QWidget;

namespace dravik {

// The captions of the four sides, in the order top, bottom, left, right.
inline constexpr std::array<const char*, 4> css_side_captions{"Top:", "Bottom:", "Left:", "Right:"};

// A group frame named `name` under `parent` whose grid holds, for each side in the order top,
// bottom, left, right, its caption and then `controls[side]`.
QGroupBox* css_side_grid(QWidget* parent, const char* name, const char* caption,
                         const std::array<std::initializer_list<QWidget*>, 4>& controls);

}  // namespace dravik
