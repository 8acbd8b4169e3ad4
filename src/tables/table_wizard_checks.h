// What the table wizard checks when OK is pressed, before anything is written: the fields take
// any text while the user types, so a half-typed or placeholder value is caught here, with a
// message that says what to type.
#pragma once

#include <string>
#include <string_view>

#include "tables/table_wizard_settings.h"

namespace dravik {

// The largest count of rows or columns the wizard reads.
inline constexpr int most_table_rows_or_columns = 32767;

// The first problem with the settings for `style`, "" when there is none. The number of rows and of
// columns must be whole numbers from 1 to most_table_rows_or_columns, and the table no larger than
// the program builds; the swap count, when colours
// swap, a number; the corner size of an image style a whole number of pixels (a placeholder entry
// such as "<Value>" is no size).
std::string table_wizard_problem(const table_wizard_settings& settings, std::string_view style);

}  // namespace dravik
