#include "tables/table_wizard_checks.h"

#include "shell/whole_number.h"
#include "tables/rounded_corners.h"
#include "tables/tab_table.h"

namespace dravik {

namespace {

bool count_in_range(std::string_view text, int lowest, int highest) {
    const std::optional<std::int32_t> value = rounded_whole_number(text);
    return value && *value >= lowest && *value <= highest;
}

const std::string highest_count = std::to_string(most_table_rows_or_columns);

// Corners are drawn from templates of a fixed size; the size only scales them in the page.
constexpr int largest_corner = 1000;

}  // namespace

std::string table_wizard_problem(const table_wizard_settings& s, std::string_view style) {
    if (!count_in_range(s.Text1[rows_field], 1, most_table_rows_or_columns))
        return "Please type a number of rows from 1 to " + highest_count + ".";
    if (!count_in_range(s.Text1[columns_field], 1, most_table_rows_or_columns))
        return "Please type a number of columns from 1 to " + highest_count + ".";
    if (s.chkswapcol && !rounded_whole_number(s.cmbswapcolors))
        return "Please type after how many rows, columns or cells the colours swap.";
    const auto corner_problem = [](const std::string& size) -> std::string {
        if (count_in_range(size, 1, largest_corner)) return {};
        return "Please type a corner size in pixels from 1 to " + std::to_string(largest_corner) + ".";
    };
    if (style == "Rounded Corners") return corner_problem(rounded_corner_size(s.cmbtrocosize));
    if (style == "Tab Table") return corner_problem(tab_table_corner_size(s.cmbttabcornsize));
    return {};
}

}  // namespace dravik
