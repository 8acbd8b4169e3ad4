/*
 * Turns cell numbers into colours and grid places, and places back into cells, by division and
 * remainder alone.
 */
#include "shared/safe_colours.h"

namespace dravik {

colour_value safe_colour(int cell) {
    constexpr colour_value step = 51;
    const auto red = static_cast<colour_value>(cell / 36);
    // Cell 100 is 36 × 2 + 6 × 4 + 4, so red is 102 and green and blue are 204; red takes the
    // lowest byte.
    const auto green = static_cast<colour_value>(cell / 6 % 6);
    const auto blue = static_cast<colour_value>(cell % 6);
    return red * step | (green * step) << 8 | (blue * step) << 16;
}

grid_place safe_colour_place(int cell) { return {cell % safe_colour_columns, cell / safe_colour_columns}; }

int safe_colour_cell_at(grid_place place) {
    // The column needs its own test: column 10 of row 0 would otherwise pass as cell 10, the first
    // of row 1.
    if (place.column < 0 || place.column >= safe_colour_columns || place.row < 0) return -1;
    int cell = place.row * safe_colour_columns + place.column;
    return cell < safe_colour_count ? cell : -1;
}

}  // namespace dravik
