// What the Live Area page shows: the live-area names of its list and the three settings of
// configuration/misc_configuration.xml. The page only reads the file.
#pragma once

#include <string>
#include <vector>

#include "views/live_area.h"

namespace dravik {

inline constexpr const char* misc_configuration_file_name = live_area_file;

// The texts of the 32 live-area sizes, as the file names them, then "Custom".
std::vector<std::string> live_area_page_names();

struct live_area_page_values {
    std::string default_area;   // `default`
    std::string custom_width;   // `custom_width`
    std::string custom_height;  // `custom_height`
    std::string error;          // why the file gave nothing; "" when it was read
};

// The texts of the first `live_area` element anywhere in the file; a missing child gives "".
// A file that cannot be read, or one without `live_area`, gives empty texts and the reason.
live_area_page_values read_live_area_page(const std::string& path);

}  // namespace dravik
