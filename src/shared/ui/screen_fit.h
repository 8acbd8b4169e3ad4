// A window taller or wider than the screen (a large scale on a small screen) would put its OK and
// Cancel, and its title bar, off the screen, out of the user's reach. Such a window keeps its row
// of buttons at its foot and shows the rest of what it holds in a part that scrolls, and the whole
// window stands on the screen.
#pragma once

class QRect;
class QWidget;

namespace dravik {

// Fits `window`, about to be shown, into the part of its screen windows may take, as above; a
// window that fits, or was fitted before, keeps its size and is only moved onto that part where it
// stood partly off it, again by its real frame once the window manager has framed it. Its controls keep their places in it and their order for Tab, and a control
// the keyboard reaches is scrolled into sight.
void fit_into_screen(QWidget& window);

// `frame` moved as little as it takes to stand inside `area`; one larger than `area` keeps its top
// left corner in it.
QRect moved_inside(QRect frame, const QRect& area);

}  // namespace dravik
