// Loading a picture file for the thumbnail gallery: shown in its preview, or read into a picture
// buffer when it is a JPEG, GIF or BMP.
#pragma once

#include <QImage>

#include <optional>
#include <string>

#include "shared/dib_section.h"

namespace dravik {

// The picture in the file `path`, named by its bytes (a name that is not UTF-8 is read too); a
// null image when it holds none Qt reads.
QImage read_picture_file(const std::string& path);

// The file's picture as a 24-bit buffer. The format is told by the file's content, never its
// name; anything but a JPEG, GIF or BMP picture (a TIFF, a damaged file, a folder) gives nothing.
std::optional<cDIBSection> load_picture_file(const std::string& path);

}  // namespace dravik
