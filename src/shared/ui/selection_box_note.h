// The line under a box filled from a selection of markup, shown once the box's text is changed:
// the new text is written as text, so the selection's formatting goes.
#pragma once

#include <string>

class QLabel;
class QLineEdit;

namespace dravik {

inline constexpr const char* formatting_goes_note =
    "The text was changed: it is written as plain text, and the selection's formatting goes.";

// A hidden label beside `box` (a sibling) that shows while writing the box's text drops the
// formatting of `*selection` (read at each change, so it may be filled after this call).
QLabel* selection_box_note(QLineEdit& box, const std::string* selection);

}  // namespace dravik
