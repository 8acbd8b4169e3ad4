// The folder into which the list and line wizards write their images, as the user typed it, and
// the copies they make into it.
#pragma once

#include <string>

namespace dravik {

// The message for a folder text that names no existing folder, else "". An empty text names none:
// the images would otherwise land in the file-system root.
std::string refuse_images_folder(const std::string& folder_text);

// Copies `source` over `destination`; "" when done, else the system's reason. A file that already
// is the destination is left alone rather than copied onto itself.
std::string copy_image_file(const std::string& source, const std::string& destination);

}  // namespace dravik
