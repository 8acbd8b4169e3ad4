// With a screen reader listening on the accessibility bus, the accessibility bridge holds each key
// back until the bus has answered whether the screen reader takes it, then sends it again to the
// window it came to, which gives it to whatever holds the keyboard by then; and Qt checks the key
// sent again for shortcuts a second time. So the Alt of Alt+I, sent again once the Insert menu was
// open, closed that menu, or counted for a second press of Alt by itself, which made the menu row
// let go once Alt came up; the next letter meant for the menu went into the page. A key typed into
// the page just before Alt+F went into the File menu instead and chose an item there.
// Each key held back is given, once it comes again, to the control that was to have it when it was
// pressed, as it is, with no second check for shortcuts (the first found none); a key whose control
// has closed or gone meanwhile goes nowhere. One of the ways of keys kept by keep_keyboard_ways
// (keyboard_ways.h), which installs it.
#pragma once

class QApplication;

namespace dravik {

// Gives `application`'s keys held back as above to their controls.
void deliver_held_back_keys_where_pressed(QApplication& application);

}  // namespace dravik
