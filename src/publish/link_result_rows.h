// The rows of a link check's result list: the link and its six columns, an icon and a colour.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dravik {

// What a row says before its link has been checked (spelled as the list has always shown it).
inline constexpr const char* not_checked_row_status = "Not Cheched yet";

enum class row_icon { listed = 1, ok = 2, error = 3 };

// The column captions after the link's own ("URL").
inline constexpr std::array<const char*, 6> result_sub_item_captions = {"Status", "Tag", "Title", "Type",
                                                                       "Last Modified", "Retries"};

struct result_row {
    // The sub-items in column order.
    enum sub_item { status, tag, title, type, last_modified, retries };
    std::string link;
    std::array<std::string, 6> sub_items;
    row_icon icon = row_icon::listed;
    // Colour numbers (red + 256 green + 65536 blue) the row is marked with as it is listed and
    // after a connection error.
    std::uint32_t colour_tag = 16629184;
};

inline constexpr std::uint32_t error_row_colour_tag = 13816575;

using result_rows = std::vector<result_row>;

}  // namespace dravik
