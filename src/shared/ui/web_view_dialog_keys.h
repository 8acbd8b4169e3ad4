// A browser control inside a dialog hands the dialog's keys back to it: Tab and Shift+Tab go on
// to the dialog's next and previous control, Escape presses its way out, Enter its default button.
// A browser would otherwise keep all of them for the page, and the keyboard would stay in it.
#pragma once

#include <functional>

class QKeyEvent;
class QWidget;

namespace dravik {

// Answers true when it used the key itself (a list in the page moved by the arrows).
using own_page_key = std::function<bool(const QKeyEvent& key)>;

// `view` is the browser control (its renderer, which takes the keys, may come later).
// `own` sees each key first.
void hand_dialog_keys_back(QWidget& view, own_page_key own = nullptr);

// The control Tab (or Shift+Tab when `forward` is false) goes to from `from`, leaving out the
// controls inside `from`; null when there is none.
QWidget* next_control_outside(QWidget& from, bool forward);

}  // namespace dravik
