// Marking a run of characters in the code editor with a light-red background, as the template
// checker does for a faulty marker.
#pragma once

#include <cstdint>

#include "platform/colour_value.h"

class QObject;

namespace dravik {

class editor;
class window_update_lock;

// Red 255, green 157, blue 147.
inline constexpr colour_value highlight_back_colour = 0x939DFF;

// Colours the characters `first` to `last` (1-based, both included) while `main_window`'s redrawing
// is locked. Only the part inside the text is coloured: a range reaching past the end is cut there,
// and one that ends before it starts colours nothing. Afterwards the caret stands at the selection's
// old start with nothing selected.
void highlight_text_range(editor& code_editor, window_update_lock& redraw, QObject* main_window,
                          std::int32_t first, std::int32_t last);

}  // namespace dravik
