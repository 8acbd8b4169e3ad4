// Loading a picture file into a picture buffer for the thumbnail gallery, when it is a JPEG, GIF
// or BMP.
#pragma once

#include <QByteArray>

#include <atomic>
#include <string>
#include <vector>

#include "tools/thumbnail_gallery.h"

namespace dravik {

// The formats a gallery takes, as read_picture_file names them.
std::vector<QByteArray> gallery_picture_formats();

// The file's picture as a 24-bit buffer, turned upright as read_picture_file turns it. The format
// is told by the file's content, never its name; anything but a JPEG, GIF or BMP picture (a TIFF,
// a damaged file, a folder) gives nothing, and a JPEG of too many scans gives nothing with the
// reason. A JPEG's decoding ends soon after `stop` turns true.
loaded_picture load_picture_file(const std::string& path, const std::atomic<bool>* stop = nullptr);

}  // namespace dravik
