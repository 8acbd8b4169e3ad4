// The grid of the colour chooser: the 216 colours whose components are multiples of 51, ten to a
// row, blue changing fastest and red slowest.
#pragma once

#include "platform/colour_value.h"

namespace dravik {

inline constexpr int safe_colour_count = 216;
inline constexpr int safe_colour_columns = 10;
inline constexpr int safe_colour_rows = (safe_colour_count + safe_colour_columns - 1) / safe_colour_columns;

// The colour of cell 0..215: cell 36 × r + 6 × g + b has red 51 × r, green 51 × g, blue 51 × b.
colour_value safe_colour(int cell);

struct grid_place {
    int column = 0;
    int row = 0;
    bool operator==(const grid_place&) const = default;
};

grid_place safe_colour_place(int cell);
// The cell at a place of the grid, or -1 where there is none (outside, or past the last cell).
int safe_colour_cell_at(grid_place place);

}  // namespace dravik
