// Gives every text field of a window the label beside it as its buddy: Alt with the label's
// underlined letter reaches the field, and a screen reader reads the label as the field's name.
// Windows are laid out by hand in twips or by layouts, so the pairing goes by where the label
// stands: just left of the field on its row, or else just above it.
#pragma once

class QWidget;

namespace dravik {

// Pairs the fields and labels of `window` as it is laid out now (a field with a name or a buddy
// already keeps it), and gives the labels their Alt+letter keys. A control no caption names is
// named by what it shows: a tab control by its pages, a picture button by the field it fills or
// its tip, a browser's renderer by the browser's name.
void pair_fields_with_labels(QWidget& window);

// Pairs them once, as the window is first shown and laid out.
void pair_fields_with_labels_when_shown(QWidget& window);

}  // namespace dravik
