// The empty rows every table-writing command puts into a page, and the largest table the
// program builds.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

// A row of empty cells is its start, one cell per column and its end, with CR LF between.
inline constexpr std::string_view plain_row_start = "\r\n  <tr>\r\n";
inline constexpr std::string_view plain_cell = "   <td>&nbsp;</td>\r\n";
inline constexpr std::string_view plain_row_end = "  </tr>";

// Appends `rows` plain rows of `columns` cells; a count of 0 or below writes none.
void append_plain_rows(std::string& markup, long rows, long columns);

// Tens of thousands of rows by columns would take gigabytes of text, so a table whose rows
// times columns pass this is refused with the message below.
inline constexpr long long most_table_cells = 100000;
inline constexpr const char* table_too_large_message = "A table of more than 100,000 cells is not inserted.";

// True when the counts as the user typed them (a count below 0 builds nothing) pass the bound.
bool table_too_large(long long rows, long long columns);

}  // namespace dravik
