// The layout pictures' cells: every frame once, the square tiled without gaps or overlaps, and the
// main frame where the layout puts it.
#include "frames/layout_picture_cells.h"

#include <gtest/gtest.h>

#include <set>

namespace dravik {
namespace {

TEST(layout_picture_cells, every_frame_once_and_the_square_tiled) {
    constexpr int size = 100;
    for (int number = 0; number < wizard_layout_count; ++number) {
        const wizard_layout& layout = *find_wizard_layout(number);
        const std::vector<picture_cell> cells = layout_picture_cells(layout, size);
        std::set<int> frames;
        int area = 0;
        for (const picture_cell& cell : cells) {
            frames.insert(cell.frame);
            area += cell.width * cell.height;
            EXPECT_GE(cell.x, 0);
            EXPECT_GE(cell.y, 0);
            EXPECT_LE(cell.x + cell.width, size);
            EXPECT_LE(cell.y + cell.height, size);
        }
        EXPECT_EQ(static_cast<int>(cells.size()), layout.frames) << layout.name;
        EXPECT_EQ(static_cast<int>(frames.size()), layout.frames) << layout.name;
        // No overlap and inside the square: the areas add up to the square only when it is tiled.
        EXPECT_EQ(area, size * size) << layout.name;
    }
}

TEST(layout_picture_cells, side_frames_stand_where_their_roles_say) {
    // "Right Nested Top ,Nested Bottom": the right column is frame 0; top, main and bottom share the rest.
    EXPECT_EQ(layout_picture_cells(*find_wizard_layout(14), 100),
              (std::vector<picture_cell>{{1, 0, 0, 70, 30}, {2, 0, 30, 70, 40}, {3, 0, 70, 70, 30}, {0, 70, 0, 30, 100}}));
    // "Top Nested Right": the top row is frame 2, then main and the right frame 0.
    EXPECT_EQ(layout_picture_cells(*find_wizard_layout(11), 100),
              (std::vector<picture_cell>{{2, 0, 0, 100, 30}, {1, 0, 30, 70, 70}, {0, 70, 30, 30, 70}}));
}

}  // namespace
}  // namespace dravik
