/*
 * Converts the path to the file system's encoding for the picture reader; an empty path yields
 * nothing.
 */
#include "dialogs/ui/picture_measure.h"

#include <QFile>

#include "platform/ui/picture_file_reader.h"

namespace dravik {

std::optional<QSize> measure_picture(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return picture_size_as_seen(QFile::encodeName(path).toStdString());
}

}  // namespace dravik
