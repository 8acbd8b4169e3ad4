// The members of the browser's built-in script objects that member completion offers after
// "window.", "document." and the rest: fixed tables, filled once at start-up.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace dravik {

inline constexpr int js_member_rows = 50;

enum class js_member_column { properties = 1, methods = 2, events = 3 };

// One object's members: 50 rows of (property, method, event); filled rows are contiguous from
// row 1, every other cell is empty.
struct js_member_table {
    std::string object_name;
    std::array<std::array<std::string, 3>, js_member_rows> rows;

    // The cell at 1-based `row`; the empty text outside rows 1..50.
    std::string_view member(int row, js_member_column column) const;
    // The filled cells of a column, in row order.
    std::vector<std::string_view> members(js_member_column column) const;
};

// The twelve tables: window, frame, document, navigator, history, location, date, form, image,
// text, array, string.
struct js_member_tables {
    std::array<js_member_table, 12> tables;

    // The table of `object_name` (compared exactly; callers pass the lower-cased word), or null.
    const js_member_table* find(std::string_view object_name) const;
};

void init_javascript_tables(js_member_tables& tables);

}  // namespace dravik
