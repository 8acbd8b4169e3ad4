/*
 * Checks the table of web-safe colours and its layout as a grid ten cells wide. Cell number,
 * colour and grid place are converted into one another, and places outside the table must give -1.
 */
#include "shared/safe_colours.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "shared/colour_codes.h"

namespace dravik {
namespace {

TEST(safe_colours, cells_run_blue_fastest_and_red_slowest) {
    struct row {
        int cell;
        const char* code;
        grid_place place;
    };
    // A cell is 36 * red + 6 * green + blue, each a step from 0 to 5 worth 51. Cell 100 is 2, 4,
    // 4, hence #66CCCC, and sits in column 100 % 10 = 0 of row 100 / 10 = 10.
    const row rows[] = {
        {0, "#000000", {0, 0}},   {5, "#0000FF", {5, 0}},   {6, "#003300", {6, 0}},
        {9, "#003399", {9, 0}},   {10, "#0033CC", {0, 1}},  {36, "#330000", {6, 3}},
        {100, "#66CCCC", {0, 10}}, {180, "#FF0000", {0, 18}}, {215, "#FFFFFF", {5, 21}},
    };
    for (const row& r : rows) {
        EXPECT_EQ(color_to_html_code(safe_colour(r.cell)), r.code) << r.cell;
        EXPECT_EQ(safe_colour_place(r.cell), r.place) << r.cell;
        EXPECT_EQ(safe_colour_cell_at(r.place), r.cell) << r.cell;
    }
}

TEST(safe_colours, every_component_is_a_multiple_of_51_and_every_colour_appears_once) {
    std::vector<colour_value> seen;
    for (int cell = 0; cell < safe_colour_count; ++cell) {
        colour_value c = safe_colour(cell);
        for (int shift : {0, 8, 16}) EXPECT_EQ((c >> shift & 0xFF) % 51, 0u) << cell;
        EXPECT_EQ(c >> 24, 0u) << cell;
        seen.push_back(c);
    }
    std::sort(seen.begin(), seen.end());
    // Sorting puts equal colours side by side, so one search of neighbours finds any repeat.
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}

TEST(safe_colours, places_without_a_cell) {
    EXPECT_EQ(safe_colour_rows, 22);
    // The last row ends at column 5. Column 10 of row 0 must be refused, not counted on as cell
    // 10.
    for (grid_place p : {grid_place{6, 21}, grid_place{9, 21}, grid_place{0, 22}, grid_place{10, 0},
                         grid_place{-1, 0}, grid_place{0, -1}})
        EXPECT_EQ(safe_colour_cell_at(p), -1) << p.column << "," << p.row;
}

}  // namespace
}  // namespace dravik
