// The quick-table chooser's grid as plain rules: how the drop-down grows under a drag, which
// cells light, the size and caption it shows, the keys that move its pointer, and the table
// it puts into the page.
#pragma once

#include <string>
#include <vector>

namespace dravik {

// Columns then rows; (0, 0) when the chooser shows "Cancel".
struct table_size {
    int columns = 0;
    int rows = 0;
    bool operator==(const table_size&) const = default;
};

// Pixels each way at every opening; a grown window does not keep its size.
inline constexpr int table_chooser_start_size = 126;
inline constexpr int table_chooser_cell_pitch = 24;
// Where the chooser opens, in twips right of and below the main window's client top-left.
inline constexpr int table_chooser_left_twips = 1500;
inline constexpr int table_chooser_top_twips = 800;
// The caption of the undo record and the macro step.
inline constexpr const char* quick_table_caption = "Insert Quick Table";

// Button states as the pointer handlers get them: a bit per button held (or released).
struct chooser_buttons {
    static constexpr int none = 0;
    static constexpr int left = 1;
    static constexpr int right = 2;
    static constexpr int middle = 4;
};

// The top-left corner of a cell's 22 × 22 square is its origin + (1, 1).
struct chooser_cell {
    int x = 0;
    int y = 0;
    bool lit = false;
    bool operator==(const chooser_cell&) const = default;
};

// One drawing of the chooser.
struct table_chooser_drawing {
    // The client rectangle the grid is laid over, grown past the window where a drag passed
    // its edge; left and top are 0.
    int right = 0;
    int bottom = 0;
    bool grew = false;
    // Whether the pointer chooses a size (over the window, or dragging it larger).
    bool inside = false;
    std::vector<chooser_cell> cells;  // column by column, top to bottom within each column
    table_size grid;                  // the columns and rows of cells laid out
    table_size quick_table_size;      // the size chosen; (0, 0) when not inside
    std::string status;               // "C x R table" or "Cancel"
};

// The cells laid over a client rectangle of that size.
table_size table_chooser_grid(int right, int bottom);

// The drawing for a window of `width` × `height` pixels with the pointer at (x, y) pixels from
// its top-left corner and `button` held (chooser_buttons). Only the left button alone grows the
// rectangle, by one pitch per axis whose edge the pointer passed.
table_chooser_drawing draw_table_chooser(int width, int height, int x, int y, int button);

// What a key does to the chooser: nothing, a move of the pointer with the left button held, or
// a release of it there.
struct chooser_key_action {
    enum class kind { none, move, release };
    kind what = kind::none;
    int x = 0;
    int y = 0;
    bool operator==(const chooser_key_action&) const = default;
};

// `key_code` in the system's key codes; `size` the size shown, `shown` the cells that lie within
// the window. An arrow lights one column or row more or fewer within those cells (never below
// one, never growing the window, and never leaving "Cancel"); Enter and Space release where the
// shown size is lit, Esc releases off the grid.
chooser_key_action table_chooser_keydown(int key_code, table_size size, table_size shown);

// An empty table of `rows` rows of `columns` cells, each holding a non-breaking space; CR LF
// between its lines and nothing after "</table>".
std::string quick_table_markup(int rows, int columns);

}  // namespace dravik
