// Loading a JPEG, GIF or BMP file into a picture buffer for the thumbnail gallery.
#pragma once

#include <optional>
#include <string>

#include "shared/dib_section.h"

namespace dravik {

// The file's picture as a 24-bit buffer. The format is told by the file's content, never its
// name; anything but a JPEG, GIF or BMP picture (a TIFF, a damaged file, a folder) gives nothing.
std::optional<cDIBSection> load_picture_file(const std::string& path);

}  // namespace dravik
