// The live-area sizes of the preview browser: the 32 fixed sizes with their menu keys and the
// default texts that name them, and the default and custom size kept in misc_configuration.xml.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "views/view_layout.h"

namespace dravik {

struct live_area_row {
    std::string_view key;           // the menu key; the command is the key followed by "_click"
    pixel_size size;
    std::string_view default_text;  // what `default` in the file holds to name this size
};

inline constexpr std::size_t live_area_count = 32;
const std::array<live_area_row, live_area_count>& live_area_rows();

// The file that holds the default, below the program folder.
inline constexpr const char* live_area_file = "configuration/misc_configuration.xml";

// What the file says: the size its default names (none when it names no size), or why it could
// not be used.
struct live_area_reading {
    std::optional<pixel_size> size;
    std::string error;  // empty when the file was usable
};

// The default: the first `live_area` element anywhere in the file, its first `default`,
// `custom_width` and `custom_height` children (all three must be there), `default` compared
// exactly with the 32 texts and then "Custom".
live_area_reading read_default_live_area(const std::string& path);
// The custom size alone, for the "Custom" item.
live_area_reading read_custom_live_area(const std::string& path);

// A custom value: a decimal number rounded to the nearest whole one, a half to the even one,
// within 0 to 32767; nothing when the text is no such number.
std::optional<int> custom_live_area_value(std::string_view text);

}  // namespace dravik
