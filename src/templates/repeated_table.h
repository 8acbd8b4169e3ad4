// A table for a page template whose rows From to To form one repeated region, each of their cells
// an editable region: the checks on its numbers, the markup OK inserts, the plain table the
// preview shows, and what the fields' arrows do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dravik {

// The dialog's fields as typed, with the dialog's defaults.
struct repeated_table_fields {
    std::string txtregname;
    std::string txtrepfrom = "1";
    std::string txtrepto = "1";
    std::string rows = "2";
    std::string columns = "2";
    std::string width = "75";
    std::string unit = "Percent";
    std::string border = "1";
    std::string padding = "0";
    std::string spacing = "0";
};

// The first check that fails, in the order they run, or nothing when all pass. A failed check
// only warns: the table is built all the same.
std::optional<std::string> validate_repeated_table_values(const repeated_table_fields& fields);

// "<table" with the width, border, spacing and padding that are filled in, and " >".
std::string repeated_table_head(const repeated_table_fields& fields);

struct repeated_table_markup {
    std::string html;
    bool refused = false;  // more cells than any table the program builds: nothing to insert
};

// What OK inserts. An empty Rows or Columns field is set to "1" first.
repeated_table_markup repeated_table_html(repeated_table_fields& fields);

// The plain table of Rows by Columns cells the preview shows, without region markers; an empty
// Rows or Columns field is set to "1" first.
repeated_table_markup repeated_table_preview_html(repeated_table_fields& fields);

// Which rows the preview paints: From to To, counted from 1 (empty when To is below From).
struct painted_rows {
    std::int16_t first = 0;
    std::int16_t last = 0;
};
painted_rows repeated_rows(const repeated_table_fields& fields);

enum class arrow { up, down };
// What an arrow makes of a field's text: down never below 0, up without bound unless `ceiling`
// (Rows, for From and To) is given; nothing when the field stays as it is, as at the end of the
// 16-bit range.
std::optional<std::string> repeated_table_arrow(std::string_view field, arrow pressed,
                                                std::optional<std::int16_t> ceiling = std::nullopt);

}  // namespace dravik
