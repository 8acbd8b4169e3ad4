// The menu row, taken by Alt or a menu's letter, gives the keyboard back on Escape to the widget it
// took it from. Qt keeps that widget alone; when it is replaced meanwhile (the browser view swaps in
// a page read out of sight, and with it the widget that draws the page), Qt gives the keyboard to
// no one and it stays on the row, where the user's keys do nothing. The row then gives it to the
// nearest holder of that widget still in sight: the browser view, which passes it to its new page.
#pragma once

class QMenuBar;

namespace dravik {

// Makes `row` give the keyboard back as above once it is left with it and in no use.
void give_keyboard_back_from(QMenuBar& row);

}  // namespace dravik
