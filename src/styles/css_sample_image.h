// The sample picture that the Classification and Dimension previews of the "Insert CSS" dialog
// show, shipped in the program folder.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

// The picture's address in a preview page: the program folder without its trailing "/", then
// "/basic/preview/css_background.jpg".
std::string css_sample_image_address(std::string_view program_folder);

}  // namespace dravik
