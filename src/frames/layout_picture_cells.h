// Where each frame of a layout stands in the chooser's square picture of it: the side frames take
// a fixed share of their frameset, the main frame (or the nested frameset that holds it) the rest.
#pragma once

#include <vector>

#include "frames/wizard_layouts.h"

namespace dravik {

struct picture_cell {
    int frame;
    int x, y, width, height;
    bool operator==(const picture_cell&) const = default;
};

// The cells of every frame of `layout` in a square of `size` pixels, tiling it.
std::vector<picture_cell> layout_picture_cells(const wizard_layout& layout, int size);

}  // namespace dravik
