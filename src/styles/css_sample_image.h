// The sample picture that the Classification and Dimension previews of the "Insert CSS" dialog
// show, shipped in the program folder.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

// The picture's address in a preview page: the program folder without its trailing "/", then
// "/basic/preview/css_background.jpg", as the path of an address (path_address), so a folder
// named in any charset, or with a quote, "#" or "%" in its name, still leads to the picture.
std::string css_sample_image_address(std::string_view program_folder);

}  // namespace dravik
