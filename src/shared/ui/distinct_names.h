// Screen readers tell controls apart by name alone: where the pairing of captions leaves two
// controls of a window with one name (a "File:" caption under each of two pictures, a Browse
// button beside each field), each is told by the part of the window it stands in.
#pragma once

class QWidget;

namespace dravik {

// Qualifies each name that two or more of `window`'s controls shown together share (a control
// hidden with its part of the window shares none): a field by the heading of its part of the
// window (the caption above its rows, its group's title or switch, its tab page), a button as the
// field on its row was; only where none of these tells them apart, by their place in the Tab order.
// The window is laid out for it first, as it will be shown.
void tell_shared_names_apart(QWidget& window);

}  // namespace dravik
