// A menu holds the X server's keyboard while it is open, and the server tells the program of that
// hold and of its release as focus leaving its window for the menu's and coming back. Closed by a
// key (a menu's letter), the menu lets the keyboard go with a request the X server sees only once
// the program has sent it, after the command the letter chose has run; on a busy machine the user
// has typed on meanwhile. The server gave those keys to the closed menu's window, which Qt had
// already destroyed (the keys were dropped) or gave to the closed menu; and its late word of the
// hold made Qt call the closed menu the active window, or the program inactive, which closed the
// next menu as it opened. The next Alt and menu letter were lost, and the item's letter after them
// went into the page.
// The program takes a hold of the keyboard for what it is, no change of the active window (Qt
// gives a key to the open menu wherever the server sends it), and a key the server gives a window
// of the program's no longer in sight goes to the menu open now, else to the window with the
// focus, as the server sends it once the release reaches it.
#pragma once

class QApplication;

namespace dravik {

// Makes `application` take keyboard holds and keys to closed windows as above; once per
// application, on X only.
void hand_closed_popup_keys_on(QApplication& application);

}  // namespace dravik
