#include "commands/table_chooser.h"

#include <algorithm>

#include "platform/key_codes.h"
#include "shared/table_rows.h"

namespace dravik {
namespace {

// The grid area keeps 3 pixels on the left and top, 9 on the right and 51 at the bottom, where
// the status panel sits.
constexpr int grid_margin = 3;
constexpr int grid_right_margin = 9;
constexpr int grid_bottom_margin = 51;

int origins_up_to(int last) { return last < grid_margin ? 0 : (last - grid_margin) / table_chooser_cell_pitch + 1; }

int origin_of(int index) { return grid_margin + index * table_chooser_cell_pitch; }

// The pointer that lights exactly the cells up to that size: a cell lights from its origin + 1
// across and past its origin + 1 down.
chooser_key_action lighting(chooser_key_action::kind what, table_size size) {
    return {what, origin_of(size.columns - 1) + 1, origin_of(size.rows - 1) + 2};
}

}  // namespace

table_size table_chooser_grid(int right, int bottom) {
    return {origins_up_to(right - grid_right_margin), origins_up_to(bottom - grid_bottom_margin)};
}

table_chooser_drawing draw_table_chooser(int width, int height, int x, int y, int button) {
    table_chooser_drawing d;
    d.right = width;
    d.bottom = height;
    d.inside = x >= 0 && y >= 0 && x < width && y < height;
    if (!d.inside && button == chooser_buttons::left) {
        const bool wider = x > d.right;
        const bool taller = y > d.bottom;
        if (wider) d.right += table_chooser_cell_pitch;
        if (taller) d.bottom += table_chooser_cell_pitch;
        d.grew = wider || taller;
        d.inside = d.grew;
    }
    d.grid = table_chooser_grid(d.right, d.bottom);
    int last_x = 0;
    int last_y = 0;
    for (int column = 0; column < d.grid.columns; ++column) {
        for (int row = 0; row < d.grid.rows; ++row) {
            const chooser_cell cell{origin_of(column), origin_of(row), false};
            const bool lit = d.inside && x >= cell.x + 1 && y > cell.y + 1;
            d.cells.push_back({cell.x, cell.y, lit});
            if (lit) {
                last_x = std::max(last_x, cell.x);
                last_y = std::max(last_y, cell.y);
            }
        }
    }
    if (d.inside) {
        d.quick_table_size = {last_x / table_chooser_cell_pitch + 1, last_y / table_chooser_cell_pitch + 1};
        d.status = std::to_string(d.quick_table_size.columns) + " x " + std::to_string(d.quick_table_size.rows) +
                   " table";
    } else {
        d.status = "Cancel";
    }
    return d;
}

chooser_key_action table_chooser_keydown(int key_code, table_size size, table_size shown) {
    using kind = chooser_key_action::kind;
    const bool cancelled = size.columns < 1 || size.rows < 1;
    // A size counted past the window (a drag stopped by the screen's edge) is taken as the
    // cells the window shows, so that no key moves the pointer off the window.
    const table_size within{std::max(1, std::min(size.columns, shown.columns)), std::max(1, std::min(size.rows, shown.rows))};
    const chooser_key_action off_grid{kind::release, -1, -1};
    switch (key_code) {
    case key_codes::enter:
    case key_codes::space: return cancelled ? off_grid : lighting(kind::release, within);
    case key_codes::escape: return off_grid;
    case key_codes::left:
    case key_codes::up:
    case key_codes::right:
    case key_codes::down: {
        if (cancelled) return {};
        table_size next = within;
        if (key_code == key_codes::left) next.columns = std::max(1, next.columns - 1);
        if (key_code == key_codes::up) next.rows = std::max(1, next.rows - 1);
        if (key_code == key_codes::right) next.columns = std::max(1, std::min(shown.columns, next.columns + 1));
        if (key_code == key_codes::down) next.rows = std::max(1, std::min(shown.rows, next.rows + 1));
        return lighting(kind::move, next);
    }
    default: return {};
    }
}

std::string quick_table_markup(int rows, int columns) {
    std::string markup = "<table>";
    append_plain_rows(markup, rows, columns);
    markup += "\r\n</table>";
    return markup;
}

}  // namespace dravik
