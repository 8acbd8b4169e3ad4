#include "frames/layout_picture_cells.h"

namespace dravik {

namespace {

struct area {
    int x, y, width, height;
};

void split(const wizard_layout& layout, const area& whole, frameset_split direction, const std::vector<int>& items,
           std::vector<picture_cell>& cells) {
    const int length = direction == frameset_split::columns ? whole.width : whole.height;
    const int side = length * 3 / 10;
    const auto holds_main = [&layout](int item) { return item == nested_frameset || item == layout.main_frame; };
    int sides = 0;
    for (const int item : items) sides += holds_main(item) ? 0 : 1;
    int offset = 0;
    for (const int item : items) {
        const int extent = holds_main(item) ? length - sides * side : side;
        const area part = direction == frameset_split::columns
                              ? area{whole.x + offset, whole.y, extent, whole.height}
                              : area{whole.x, whole.y + offset, whole.width, extent};
        offset += extent;
        if (item == nested_frameset) {
            const frameset_split other =
                direction == frameset_split::columns ? frameset_split::rows : frameset_split::columns;
            split(layout, part, other, layout.nested_items, cells);
        } else {
            cells.push_back({item, part.x, part.y, part.width, part.height});
        }
    }
}

}  // namespace

std::vector<picture_cell> layout_picture_cells(const wizard_layout& layout, int size) {
    std::vector<picture_cell> cells;
    split(layout, {0, 0, size, size}, layout.outer, layout.outer_items, cells);
    return cells;
}

}  // namespace dravik
