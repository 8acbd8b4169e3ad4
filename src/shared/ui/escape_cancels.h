// What Escape does in every dialog and tool window of the editor: it presses the window's own
// Cancel button (or Close, where that is the way out), so it runs exactly what a click on it runs;
// a window with neither simply closes unanswered.
#pragma once

class QWidget;

namespace dravik {

// Presses the way out of `window` as Escape does.
void press_cancel(QWidget& window);

// Makes Escape press the way out of `window` wherever the focus is inside it, unless the focused
// control uses the key itself (an open list, an editor that takes it).
void escape_cancels(QWidget& window);

}  // namespace dravik
