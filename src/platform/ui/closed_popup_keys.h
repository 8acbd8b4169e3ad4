// A menu holds the X server's keyboard while it is open. Closed by a key (a menu's letter), it lets
// the keyboard go with a request the X server sees only once the program has sent it, after the
// command the letter chose has run; on a busy machine the user has typed on meanwhile, and the X
// server gave those keys, with the focus the menu still held, to the closed menu's window. Qt then
// took the menu for the active window, so the next Alt and menu letter opened no menu, went to the
// closed menu and were lost, and the letter after them, meant for the menu, went into the page.
// Keys and the focus that come to a closed menu's window are given to the window the menu was
// opened over, as the X server gives them once the menu's release reaches it.
#pragma once

class QApplication;

namespace dravik {

// Gives `application`'s keys and focus that come to a closed menu's window to the window it was
// opened over; once per application.
void hand_closed_popup_keys_on(QApplication& application);

}  // namespace dravik
