// A window holding a widget that draws through the graphics card (the browser view) is composed on
// every repaint: the window's whole image is copied and drawn again with that widget's picture. On
// X with a software renderer, as on a virtual machine or a remote display, that is a full-window
// draw on every core for each blink of the caret and each typed key, even with the browser view put
// away. While that widget is out of sight the window is to Qt a plain window instead, as it would be
// without it: flushed plainly, and answering the X server's expose of a part a closed menu or window
// uncovered with that part of its image.
#pragma once

class QWidget;

namespace dravik {

// Makes `window` composed only while `drawn_by_graphics_card`, one of its widgets, is in sight, and
// keeps the window's widgets drawn in its one window system window, made for composition from the
// start when `window` is not made yet. Only on X, where plain and
// composed flushes of one window are known to go together.
void compose_only_while_in_sight(QWidget& window, QWidget& drawn_by_graphics_card);

}  // namespace dravik
