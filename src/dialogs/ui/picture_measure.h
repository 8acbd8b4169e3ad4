// The size in pixels of a picture file as it is seen, read from its header without decoding the
// picture.
#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace dravik {

// The width and height a browser shows the picture at: a photo a phone stored on its side, with
// an EXIF orientation that turns it a quarter, is measured upright, as the gallery reads it.
// Nothing when the file is missing, no regular file, or no picture of a format this build reads
// (jpg, gif, png, bmp, ico among them).
std::optional<QSize> measure_picture(const QString& path);

}  // namespace dravik
