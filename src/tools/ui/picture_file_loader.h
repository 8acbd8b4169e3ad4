// Loading a picture file into a picture buffer for the thumbnail gallery, when it is a JPEG, GIF
// or BMP.
#pragma once

#include <optional>
#include <string>

#include "shared/dib_section.h"

namespace dravik {

// The file's picture as a 24-bit buffer, turned upright as read_picture_file turns it. The format
// is told by the file's content, never its name; anything but a JPEG, GIF or BMP picture (a TIFF,
// a damaged file, a folder) gives nothing.
std::optional<cDIBSection> load_picture_file(const std::string& path);

}  // namespace dravik
