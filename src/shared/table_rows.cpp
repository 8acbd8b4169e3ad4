/*
 * Builds the markup of empty table rows and checks a table's size against the bound.
 */
#include "shared/table_rows.h"

#include <algorithm>

namespace dravik {

void append_plain_rows(std::string& markup, long rows, long columns) {
    for (long row = 0; row < rows; ++row) {
        markup += plain_row_start;
        for (long column = 0; column < columns; ++column) markup += plain_cell;
        markup += plain_row_end;
    }
}

bool table_too_large(long long rows, long long columns) {
    // Clamping comes before multiplying because two negative counts give a positive product: -400
    // by -300 would pass the bound.
    return std::max(rows, 0LL) * std::max(columns, 0LL) > most_table_cells;
}

}  // namespace dravik
