// The folder into which the list and line wizards write their images, as the user typed it.
#pragma once

#include <string>

namespace dravik {

// The message for a folder text that names no existing folder, else "". An empty text names none:
// the images would otherwise land in the file-system root.
std::string refuse_images_folder(const std::string& folder_text);

}  // namespace dravik
