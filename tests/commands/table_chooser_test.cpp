/*
 * Checks the grid from which a user picks a table size by pointer or keys, and the markup made for
 * that size. draw_table_chooser turns a window size, a pointer position and a button state into a
 * complete drawing: cells, caption, chosen size and the window's new edges. table_chooser_keydown
 * turns a key into a pointer position that is drawn in the same way, and keyed_chooser plays the
 * window that carries size and drawing from one step to the next. Sizes are written as columns by
 * rows, while quick_table_markup takes rows first.
 */
#include "commands/table_chooser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/key_codes.h"

namespace dravik {
namespace {

constexpr int start = table_chooser_start_size;
constexpr int left = chooser_buttons::left;
constexpr int none = chooser_buttons::none;

// Keeps the order in which the cells were drawn, so callers can compare the result with a list
// written column by column.
std::vector<chooser_cell> lit_cells(const table_chooser_drawing& d) {
    std::vector<chooser_cell> lit;
    std::copy_if(d.cells.begin(), d.cells.end(), std::back_inserter(lit), [](const chooser_cell& c) { return c.lit; });
    return lit;
}

// Cells start at 3 and repeat every 24 pixels. The index is column * 4 + row, so cell 19 is column
// 4, row 3, at 3 + 4 * 24 = 99 and 3 + 3 * 24 = 75.
TEST(table_chooser, the_start_size_lays_five_columns_of_four_cells) {
    const table_chooser_drawing d = draw_table_chooser(start, start, 0, 0, none);
    EXPECT_EQ(d.grid, (table_size{5, 4}));
    ASSERT_EQ(d.cells.size(), 20u);
    // Column by column, top to bottom within each.
    EXPECT_EQ(d.cells[0], (chooser_cell{3, 3, false}));
    EXPECT_EQ(d.cells[3], (chooser_cell{3, 75, false}));
    EXPECT_EQ(d.cells[4], (chooser_cell{27, 3, false}));
    EXPECT_EQ(d.cells[19], (chooser_cell{99, 75, false}));
}

// Columns and rows count differently by one pixel: a column counts from its origin + 1, a row from
// its origin + 2. At (52, 29) the column origins 3, 27 and 51 are reached and the row origins 3
// and 27, giving 3 x 2; at (52, 28) the second row is not reached. The size is never below 1 x 1
// inside the window, even where no cell is lit.
TEST(table_chooser, the_pointer_and_the_button_decide_size_caption_and_growth) {
    const struct {
        const char* name;
        int width, height, x, y, button;
        const char* status;
        table_size size;
        // The window's edges after the drawing. Dragging past an edge with the left button alone
        // moves that edge by one cell step of 24, as from 140 to 164, however far out the pointer
        // is.
        int right, bottom;
        std::size_t lit;
    } cases[] = {
        {"top-left corner, no button", start, start, 0, 0, none, "1 x 1 table", {1, 1}, start, start, 0},
        {"three columns, two rows", start, start, 52, 29, none, "3 x 2 table", {3, 2}, start, start, 6},
        {"a row lights only past its origin + 1", start, start, 52, 28, none, "3 x 1 table", {3, 1}, start, start, 3},
        {"in the margin before the first cell", start, start, 2, 2, none, "1 x 1 table", {1, 1}, start, start, 0},
        {"on the first cell's edge", start, start, 4, 4, none, "1 x 1 table", {1, 1}, start, start, 0},
        {"a column lights from its origin + 1", start, start, 28, 29, none, "2 x 2 table", {2, 2}, start, start, 4},
        {"left of the window, dragging", start, start, -5, 40, left, "Cancel", {0, 0}, start, start, 0},
        {"above the window, dragging", start, start, 40, -5, left, "Cancel", {0, 0}, start, start, 0},
        {"past the right edge, dragging", start, start, 130, 40, left, "6 x 2 table", {6, 2}, 150, start, 12},
        {"past the right edge, no button", start, start, 130, 40, none, "Cancel", {0, 0}, start, start, 0},
        {"past the right edge, the right button", start, start, 130, 40, chooser_buttons::right, "Cancel", {0, 0},
         start, start, 0},
        {"past the right edge, both buttons", start, start, 130, 40, left | chooser_buttons::right, "Cancel", {0, 0},
         start, start, 0},
        // The right edge itself is outside the window but not past it.
        {"on the right edge, dragging", start, start, start, 40, left, "Cancel", {0, 0}, start, start, 0},
        {"past the bottom edge, dragging", start, start, 60, 130, left, "3 x 5 table", {3, 5}, start, 150, 15},
        {"past both edges at once grows each once", start, start, 500, 500, left, "6 x 5 table", {6, 5}, 150, 150,
         30},
        // A window the work area stopped at 140 still counts over the rectangle grown from it.
        {"a window cut by the screen's edge", 140, start, 160, 40, left, "7 x 2 table", {7, 2}, 164, start, 14},
        {"inside a grown window, no button", 150, start, 130, 40, none, "6 x 2 table", {6, 2}, 150, start, 12},
    };
    for (const auto& c : cases) {
        const table_chooser_drawing d = draw_table_chooser(c.width, c.height, c.x, c.y, c.button);
        EXPECT_EQ(d.status, c.status) << c.name;
        EXPECT_EQ(d.quick_table_size, c.size) << c.name;
        // Cancel is the size with 0 columns, so the expected inside flag can be read from the
        // size.
        EXPECT_EQ(d.inside, c.size.columns > 0) << c.name;
        EXPECT_EQ(d.right, c.right) << c.name;
        EXPECT_EQ(d.bottom, c.bottom) << c.name;
        // The flag must be set when either edge moved, and stay clear otherwise.
        EXPECT_EQ(d.grew, c.right != c.width || c.bottom != c.height) << c.name;
        EXPECT_EQ(lit_cells(d).size(), c.lit) << c.name;
    }
}

TEST(table_chooser, the_lit_cells_are_the_block_up_to_the_pointer) {
    const table_chooser_drawing d = draw_table_chooser(start, start, 52, 29, none);
    EXPECT_EQ(lit_cells(d), (std::vector<chooser_cell>{{3, 3, true},
                                                       {3, 27, true},
                                                       {27, 3, true},
                                                       {27, 27, true},
                                                       {51, 3, true},
                                                       {51, 27, true}}));
}

// The chooser as its keys drive it: each key's move or release drawn with the left button,
// as the window does; the window's size follows the drawings.
struct keyed_chooser {
    int width = start;
    int height = start;
    // Begins as a drawing with the pointer in the top-left corner, so the first key moves on from
    // 1 x 1.
    table_chooser_drawing shown = draw_table_chooser(start, start, 0, 0, none);
    bool released = false;
    table_size inserted;  // (0, 0) when the release inserts nothing

    // The drawing's edges become the window size for the next call, which is how growth adds up
    // over several moves.
    void point(int x, int y, int button) {
        shown = draw_table_chooser(width, height, x, y, button);
        width = shown.right;
        height = shown.bottom;
    }
    void press(int key) {
        // The key works from the size last shown and from the grid that fits the window now. The
        // two can differ when the window was held smaller than the drawing asked for.
        const chooser_key_action action = table_chooser_keydown(key, shown.quick_table_size, table_chooser_grid(width, height));
        if (action.what == chooser_key_action::kind::none) return;
        // Draws with the left button down, so a position past an edge would grow the window. The
        // position a key gives must therefore lie within the cells on show.
        point(action.x, action.y, left);
        if (action.what == chooser_key_action::kind::release) {
            released = true;
            // Read after the drawing at the release position, because that drawing decides whether
            // the release counts: Escape ends outside the window, so inside is false and the size
            // stays (0, 0).
            inserted = shown.inside ? shown.quick_table_size : table_size{};
        }
    }
};

// The first case goes from 1 x 1 to 2 x 1, 3 x 1 and 3 x 2, and Enter then releases at that size.
// Arrows stop at the first and last cell, and have no effect once the caption reads Cancel.
TEST(table_chooser, keys_move_within_the_cells_shown_and_release_there) {
    using k = key_codes;
    const struct {
        const char* name;
        std::vector<int> keys;
        bool moved_outside;  // the pointer left the window with no button first
        const char* status;
        bool released;
        table_size inserted;
    } cases[] = {
        {"right, right, down, enter", {k::right, k::right, k::down, k::enter}, false, "3 x 2 table", true, {3, 2}},
        {"space accepts as enter does", {k::down, k::space}, false, "1 x 2 table", true, {1, 2}},
        {"left at one column stays one", {k::left, k::up, k::enter}, false, "1 x 1 table", true, {1, 1}},
        {"right past five columns stays five", {k::right, k::right, k::right, k::right, k::right, k::right},
         false, "5 x 1 table", false, {}},
        {"down past four rows stays four", {k::down, k::down, k::down, k::down, k::down}, false, "1 x 4 table", false,
         {}},
        {"back and forth", {k::right, k::right, k::left, k::down, k::up, k::down}, false, "2 x 2 table", false, {}},
        {"arrows leave cancel", {k::right, k::down}, true, "Cancel", false, {}},
        {"enter on cancel inserts nothing", {k::right, k::enter}, true, "Cancel", true, {}},
        {"escape inserts nothing", {k::right, k::escape}, false, "Cancel", true, {}},
        {"another key does nothing", {k::right, 65, k::tab, k::delete_key}, false, "2 x 1 table", false, {}},
    };
    for (const auto& c : cases) {
        keyed_chooser chooser;
        // Gives the Cancel state before the first key. No button is down, so the window keeps its
        // size.
        if (c.moved_outside) chooser.point(-20, 40, none);
        for (int key : c.keys) chooser.press(key);
        EXPECT_EQ(chooser.shown.status, c.status) << c.name;
        EXPECT_EQ(chooser.released, c.released) << c.name;
        EXPECT_EQ(chooser.inserted, c.inserted) << c.name;
        // Keys never grow the window.
        EXPECT_EQ(chooser.width, start) << c.name;
        EXPECT_EQ(chooser.height, start) << c.name;
    }
}

TEST(table_chooser, keys_after_a_drag_past_the_screen_edge_stay_on_the_window) {
    // A drag counted seven columns on a window the screen's edge stopped at 140 pixels; the
    // window shows six, and the keys go on from those.
    keyed_chooser chooser;
    chooser.width = 140;
    chooser.point(160, 40, left);
    // The drag has just set the width to 164. Setting it back plays the screen edge that keeps the
    // real window at 140, while the drawing still says seven columns.
    chooser.width = 140;
    ASSERT_EQ(chooser.shown.quick_table_size, (table_size{7, 2}));
    // Starting from seven, the key is held to the six columns that fit in 140 pixels, so its
    // position is inside and the window does not grow.
    chooser.press(key_codes::right);
    EXPECT_EQ(chooser.shown.status, "6 x 2 table");
    EXPECT_EQ(chooser.width, 140);
    chooser.press(key_codes::enter);
    EXPECT_EQ(chooser.inserted, (table_size{6, 2}));
}

TEST(table_chooser, the_markup_is_the_plain_table_of_that_size) {
    // Rows come first here, so this is two rows of one cell, the reverse of the order in
    // table_size.
    EXPECT_EQ(quick_table_markup(2, 1),
              "<table>\r\n  <tr>\r\n   <td>&nbsp;</td>\r\n  </tr>\r\n  <tr>\r\n   <td>&nbsp;</td>\r\n  </tr>\r\n</table>");
    EXPECT_EQ(quick_table_markup(1, 1), "<table>\r\n  <tr>\r\n   <td>&nbsp;</td>\r\n  </tr>\r\n</table>");
    // 9 for the opening line, 37 for the row with its one cell and 8 for the closing tag, which
    // has no line break after it.
    EXPECT_EQ(quick_table_markup(1, 1).size(), 54u);
    EXPECT_EQ(quick_table_markup(1, 3),
              "<table>\r\n  <tr>\r\n   <td>&nbsp;</td>\r\n   <td>&nbsp;</td>\r\n   <td>&nbsp;</td>\r\n  </tr>\r\n</table>");
}

}  // namespace
}  // namespace dravik
