#include "dialogs/ui/picture_measure.h"

#include <QImageReader>

namespace dravik {

std::optional<QSize> measure_picture(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    QImageReader reader(path);
    if (!reader.canRead()) return std::nullopt;
    const QSize size = reader.size();
    if (!size.isValid()) return std::nullopt;
    return size;
}

}  // namespace dravik
