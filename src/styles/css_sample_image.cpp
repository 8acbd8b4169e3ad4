/*
 * Joins the program folder and the picture's fixed path into an address.
 */
#include "styles/css_sample_image.h"

#include "shared/paths_and_urls.h"

namespace dravik {

std::string css_sample_image_address(std::string_view program_folder) {
    // The empty check must come first, since back() needs at least one character.
    if (!program_folder.empty() && program_folder.back() == '/') program_folder.remove_suffix(1);
    return path_address(std::string(program_folder) + "/basic/preview/css_background.jpg");
}

}  // namespace dravik
