/*
 * Strips captions to their spoken words and maps widgets into one window's coordinates, so places
 * under different parents compare.
 */
#include "shared/ui/row_places.h"

#include <QPoint>

#include "shared/ui/field_label_keys.h"

namespace dravik {

QString spoken_caption(const QString& caption) {
    QString said = caption_shown(caption).trimmed();
    while (said.endsWith(QLatin1Char(':'))) said.chop(1);
    // The second trim turns "Width :" into "Width" once the colon is gone.
    return said.trimmed();
}

// `window` must be an ancestor of `widget`, as mapTo requires.
QRect in_window(const QWidget& widget, const QWidget& window) {
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

}  // namespace dravik
