// Where controls stand in a window, for naming them by what stands beside them: a caption read
// as a screen reader speaks it, a control's place in its window, the nearest control left of
// another on its row.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace dravik {

// A caption as spoken: its key mark taken out, blanks and trailing colons dropped.
QString spoken_caption(const QString& caption);

// The widget's rectangle in `window`'s coordinates.
QRect in_window(const QWidget& widget, const QWidget& window);

// The widget of kind `kind` nearest left of `control` on its row that `takes`, less than
// `reach` pixels away, or null.
template <typename kind, typename taker>
const kind* nearest_left(const QWidget& control, const QWidget& window, taker takes,
                         int reach = std::numeric_limits<int>::max()) {
    const QRect place = in_window(control, window);
    const kind* nearest = nullptr;
    int nearest_gap = reach;
    for (const kind* other : window.findChildren<kind*>()) {
        if (other == &control || !takes(*other)) continue;
        const QRect at = in_window(*other, window);
        const bool same_row = std::abs(at.center().y() - place.center().y()) <= std::max(at.height(), place.height()) / 2;
        if (!same_row || at.right() > place.left() + 4) continue;
        if (place.left() - at.right() < nearest_gap) {
            nearest_gap = place.left() - at.right();
            nearest = other;
        }
    }
    return nearest;
}

}  // namespace dravik
