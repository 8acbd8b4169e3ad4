// The colours the result list paints its rows in, from linksverify.conf in the program folder.
#pragma once

#include <cstdint>
#include <string>

#include "publish/link_result_rows.h"

namespace dravik {

// Colour numbers: red + 256 green + 65536 blue.
struct link_row_colours {
    std::uint32_t ok = 12254912;
    std::uint32_t error = 13816575;
    std::uint32_t not_checked = 16629184;

    // The colour of a row by the state its icon shows.
    std::uint32_t of(const result_row& row) const {
        if (row.icon == row_icon::ok) return ok;
        if (row.icon == row_icon::error) return error;
        return not_checked;
    }
};

// Reads the three decimal colours (OK, error, not yet checked) separated by line ends or commas.
// A file that is missing, unreadable, short, or holds something that is not a colour number
// gives all three defaults.
link_row_colours read_link_row_colours(const std::string& path);

}  // namespace dravik
