// The size in pixels of a picture file, read from its header without decoding the picture.
#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace dravik {

// Nothing when the file is missing or no picture of a format this build reads (jpg, gif, png,
// bmp, ico among them).
std::optional<QSize> measure_picture(const QString& path);

}  // namespace dravik
