// The keys that move the keyboard between the parts of the main window, so that none of them
// traps it: F6 and Shift+F6 go round the parts, Ctrl+Tab and Ctrl+Shift+Tab (and Ctrl+PageDown and
// Ctrl+PageUp) go to the next and previous document, Ctrl+Shift+T shows the tag tree and goes to it.
#pragma once

#include <functional>
#include <vector>

class QTabBar;
class QWidget;

namespace dravik {

// Each stop answers the control that takes the focus there (null while it has none to give).
using focus_stop = std::function<QWidget*()>;

struct focus_cycle_parts {
    std::vector<focus_stop> stops;  // in the order F6 visits them
    QTabBar* documents = nullptr;   // the document tabs Ctrl+Tab goes along
    std::function<void()> show_tag_tree;
    focus_stop tag_tree;
};

// Adds the keys to `window`; they work wherever the focus is inside it.
void add_focus_cycle_keys(QWidget& window, focus_cycle_parts parts);

// The stop after (or, with `forward` false, before) the one holding the focus; a stop that is
// hidden or disabled is passed over. Answers null when no stop can take the focus.
QWidget* next_focus_stop(const std::vector<focus_stop>& stops, const QWidget* focused, bool forward);

}  // namespace dravik
